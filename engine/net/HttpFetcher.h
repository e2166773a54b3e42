#pragma once
// Serves an asset store's remote items through an HttpClient: each fetch is one GET with
// the options given here. A failed transfer reports status 0, so that a body cut short or
// too large is never taken for an answer. Callbacks come from a later main-thread drain;
// once the client is gone, a fetch fails at once with status 0 and pending ones never answer.
#include <memory>
#include <string>

#include "engine/assets/RemoteFetcher.h"
#include "engine/net/HttpClient.h"

namespace engine {

class HttpFetcher : public RemoteFetcher {
 public:
  HttpFetcher(std::weak_ptr<HttpClient> client, HttpRequestOptions options);
  void fetch(const std::string& url, Callback callback) override;

 private:
  std::weak_ptr<HttpClient> m_client;
  HttpRequestOptions m_options;
  std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

}  // namespace engine
