#pragma once
// What an asset store needs from the network: one asynchronous GET. The network layer
// implements it; tests use a fake. A store without a fetcher fails remote items cleanly.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class RemoteFetcher {
 public:
  // status is the HTTP status code, 0 when no answer came (connection or timeout failure).
  using Callback = std::function<void(int status, std::vector<std::uint8_t> bytes)>;

  virtual ~RemoteFetcher() = default;
  // Starts the request. The callback comes exactly once, on the main thread (from the
  // frame loop, or from inside fetch for an immediate failure).
  virtual void fetch(const std::string& url, Callback callback) = 0;
};

}  // namespace engine
