/*
 * Keeps the HTTP client, the request limits and a lifetime token in one state, builds request
 * options from the limits, and probes whether the server can be reached. The client is held
 * weakly, so its owner lives elsewhere and httpClient returns null once it is gone. isConnection
 * hands its outcome to the callback as long as the token taken at the call is still alive; reset
 * swaps the token and so silences probes under way.
 */
#include "game/core/processors/ServerProcessor.h"

#include <random>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "game/configs/GameConfig.h"

namespace game {
namespace {
struct State {
  std::weak_ptr<engine::HttpClient> client;
  ServerProcessor::Limits limits;
  std::shared_ptr<char> alive = std::make_shared<char>(0);  // replaced by reset: pending answers go unheard
};
State& s() {
  static State state;
  return state;
}
}  // namespace

void ServerProcessor::setHttpClient(std::weak_ptr<engine::HttpClient> client) { s().client = std::move(client); }
std::shared_ptr<engine::HttpClient> ServerProcessor::httpClient() { return s().client.lock(); }
void ServerProcessor::setLimits(const Limits& limits) { s().limits = limits; }
const ServerProcessor::Limits& ServerProcessor::limits() { return s().limits; }

engine::HttpRequestOptions ServerProcessor::versionsOptions() {
  engine::HttpRequestOptions options;
  options.connectTimeoutMs = s().limits.connectTimeoutMs;
  options.totalTimeoutMs = s().limits.versionsTotalMs;
  options.maxBodyBytes = s().limits.versionsMaxBytes;
  return options;
}

engine::HttpRequestOptions ServerProcessor::archiveOptions() {
  engine::HttpRequestOptions options;
  options.connectTimeoutMs = s().limits.connectTimeoutMs;
  options.totalTimeoutMs = s().limits.archiveTotalMs;
  options.maxBodyBytes = static_cast<std::size_t>(s().limits.archiveMaxBytes);
  return options;
}

void ServerProcessor::isConnection(std::function<void(bool)> callback) {
  if (!callback) return;
  std::weak_ptr<char> alive = s().alive;
  auto client = httpClient();
  if (!client) {
    // Posted, not called here, so the caller is not re-entered before isConnection returns.
    engine::MainThreadQueue::post([alive, callback = std::move(callback)] {
      if (!alive.expired()) callback(false);
    });
    return;
  }
  // A fresh query each time, so no cache on the way answers for the server. Drawn apart from
  // the game's random source: a probe must not shift the game's own random choices.
  static std::mt19937 generator{std::random_device{}()};
  const double query = std::uniform_real_distribution<double>(0, 10000)(generator);
  const std::string url = GameConfig::connectionControl() + "?" + std::to_string(query);
  engine::HttpRequestOptions options;
  options.connectTimeoutMs = s().limits.connectTimeoutMs;
  options.totalTimeoutMs = s().limits.probeTotalMs;
  // The status alone decides, so the body is not asked for.
  options.bodyWanted = false;
  client->get(url, options, alive, [callback = std::move(callback)](engine::HttpResponse response) {
    // Any status other than 200 counts as offline, a 204 included, and is not traced when the
    // request itself succeeded.
    const bool online = response.error == engine::HttpError::None && response.status == 200;
    if (response.error != engine::HttpError::None)
      engine::trace("[ ServerProcessor ] : no connection: " + response.errorText);
    callback(online);
  });
}

// Assigning a fresh State frees the old token, forgets the client and restores the default limits.
void ServerProcessor::reset() { s() = State{}; }

}  // namespace game
