#pragma once
// The voice-prompt server's network side: the connection probe, and the HTTP client and
// time limits that the versions fetch and the archive downloads use too.
//
// isConnection(callback) answers every probe once, through its own callback, on the main
// thread from a later frame (never inside the call): true only for a whole answer with
// status 200; any other status, a refused connection, a transport failure or the time limit
// answers false. Without a client (or once it is gone) the answer is false.
//
// The limits default to what the game uses (10 s to connect and 10 s in all for the probe
// and the versions, 120 s for an archive); tests set short ones. reset() drops every pending
// answer unheard.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpClient.h"

namespace game {

class ServerProcessor {
 public:
  struct Limits {
    int connectTimeoutMs = 10'000;
    int probeTotalMs = 10'000;
    int versionsTotalMs = 10'000;
    int archiveTotalMs = 120'000;
    std::size_t versionsMaxBytes = 64u << 10;
    std::uint64_t archiveMaxBytes = 128ull << 20;
  };

  static void setHttpClient(std::weak_ptr<engine::HttpClient> client);
  static std::shared_ptr<engine::HttpClient> httpClient();  // nullptr when none is set or it is gone
  static void setLimits(const Limits& limits);
  static const Limits& limits();
  static engine::HttpRequestOptions versionsOptions();
  static engine::HttpRequestOptions archiveOptions();

  static void isConnection(std::function<void(bool)> callback);

  static void reset();  // tests
};

}  // namespace game
