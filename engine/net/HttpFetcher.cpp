/*
 * Runs each fetch as a GET on a weakly held client and reduces the response to status and body.
 * Its own token is the request's owner, so callbacks stop once the fetcher is gone.
 */
#include "engine/net/HttpFetcher.h"

#include <utility>

namespace engine {

HttpFetcher::HttpFetcher(std::weak_ptr<HttpClient> client, HttpRequestOptions options)
    : m_client(std::move(client)), m_options(options) {}

void HttpFetcher::fetch(const std::string& url, Callback callback) {
  auto client = m_client.lock();
  if (!client) {
    callback(0, {});
    return;
  }
  client->get(url, m_options, m_alive, [callback = std::move(callback)](HttpResponse response) {
    if (response.error == HttpError::None)
      callback(response.status, std::move(response.body));
    else
      callback(0, {});
  });
}

}  // namespace engine
