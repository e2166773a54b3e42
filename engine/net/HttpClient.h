#pragma once
// HTTP GET off the game thread, on libcurl's multi interface.
//
// get(url, options, owner, callback) returns at once. The transfer runs on the client's one
// worker thread (started by the first get), which owns the curl handles; connecting, name
// look-up and reading never happen on the game thread. The callback runs exactly once per
// request, on the main thread, from a later MainThreadQueue::drain(), never inside get():
// also for a refused URL. It is not called once `owner` has expired (pass the caller's
// lifeToken(), or a token a static service resets), nor once the client is shut down or
// destroyed; such callbacks are released unheard, on the main thread.
//
// Every request has a connect and a total time limit. Redirects are not followed: a 3xx
// comes back as its status. Only http:// and https:// URLs are fetched.
//
// Outcome: error None means the whole answer came; status then holds its HTTP status
// (404 and 500 included) and body the bytes as sent, whatever their content. Any other
// error means the transfer failed: status is 0 and body empty, also when a status line had
// arrived (the error text says so). A body that ends before its declared length is
// Transport, never a short success.
//
// Threads: get(), shutdown() and destruction belong to the main thread, which alone holds
// the callbacks. The worker receives only the URL and the options, under one lock, and
// hands back only the response, through MainThreadQueue. shutdown() stops the worker within
// one short poll interval, whatever the requests in flight are doing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

enum class HttpError {
  None,
  BadUrl,     // not an http:// or https:// URL; nothing was sent
  Connect,    // refused, or the host could not be resolved
  Timeout,    // the connect or the total time limit passed
  TooLarge,   // the declared length or the bytes received passed maxBodyBytes
  Transport,  // reset, cut short, or any other failure of the transfer
};

const char* httpErrorName(HttpError error);

struct HttpRequestOptions {
  static constexpr int DEFAULT_CONNECT_TIMEOUT_MS = 10'000;
  static constexpr int DEFAULT_TOTAL_TIMEOUT_MS = 60'000;
  static constexpr std::size_t DEFAULT_MAX_BODY_BYTES = 32u << 20;

  // Every request has both limits: 0 or less is replaced by the default, with a trace.
  int connectTimeoutMs = DEFAULT_CONNECT_TIMEOUT_MS;
  int totalTimeoutMs = DEFAULT_TOTAL_TIMEOUT_MS;
  std::size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
  // False: only the status is wanted. The transfer ends once the headers are in, the body
  // is never read (and maxBodyBytes does not apply).
  bool bodyWanted = true;
};

struct HttpResponse {
  int status = 0;  // 0 unless the whole answer came
  std::vector<std::uint8_t> body;
  HttpError error = HttpError::None;
  std::string errorText;  // short, for traces
};

class HttpClient {
 public:
  using Callback = std::function<void(HttpResponse)>;

  HttpClient();
  ~HttpClient();  // shutdown()
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void get(const std::string& url, const HttpRequestOptions& options, std::weak_ptr<void> owner, Callback callback);
  // Stops the worker, abandons every transfer and releases every pending callback. Requests
  // made afterwards are traced and dropped. Idempotent.
  void shutdown();

 private:
  struct Transfer;  // the worker's side of one request
  struct Pending {
    std::weak_ptr<void> owner;
    Callback callback;
  };
  using PendingTable = std::unordered_map<std::uint64_t, Pending>;

  bool startWorker();
  void runWorker(std::weak_ptr<PendingTable> table);
  static void post(std::weak_ptr<PendingTable> table, std::uint64_t id, HttpResponse response);
  static void deliver(const std::weak_ptr<PendingTable>& table, std::uint64_t id, HttpResponse response);

  // Main thread only.
  std::shared_ptr<PendingTable> m_pending = std::make_shared<PendingTable>();
  std::uint64_t m_nextId = 1;
  bool m_shutDown = false;
  void* m_multi = nullptr;  // the CURLM: the worker's, but for curl_multi_wakeup
  std::thread m_worker;

  // Shared with the worker, under m_mutex.
  std::mutex m_mutex;
  std::vector<std::unique_ptr<Transfer>> m_incoming;
  bool m_stopping = false;
};

}  // namespace engine
