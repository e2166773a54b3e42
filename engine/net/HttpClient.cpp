/*
 * Runs HTTP GETs on one background thread and brings each result back to the main thread. A
 * request splits in two under one id: the callback and its owner stay in a main-thread table,
 * while a heap-allocated transfer crosses to the worker through a locked list, followed by a
 * wake-up. The worker feeds curl's multi handle, turns each finished transfer into a response and
 * posts it; a main-thread task then matches the id to the table entry. Tasks hold the table
 * weakly, so dropping it at shutdown silences whatever is still queued.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <new>
#include <map>
#include <string_view>

#include "engine/core/Guarded.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

constexpr const char* PREFIX = "[ Http ] : ";
// The longest the worker sleeps in curl_multi_poll when neither curl's timers nor a
// wake-up call it: the bound on how late it would see a request or a shutdown should a
// wake-up fail.
constexpr int POLL_MS = 50;

// The size test comes first because std::equal reads prefix.size() characters of text. The casts
// keep bytes above 127 from reaching tolower as negative values, which is undefined.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// A scheme with something after it; curl judges the rest.
bool hasWebScheme(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"})
    if (url.size() > scheme.size() && startsWithNoCase(url, scheme)) return true;
  return false;
}

// Addresses carry no secrets, but the query string is noise in a trace.
std::string withoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) trace(std::string(PREFIX) + "curl did not initialise");
  });
}

}  // namespace

const char* httpErrorName(HttpError error) {
  switch (error) {
    case HttpError::None: return "None";
    case HttpError::BadUrl: return "BadUrl";
    case HttpError::Connect: return "Connect";
    case HttpError::Timeout: return "Timeout";
    case HttpError::TooLarge: return "TooLarge";
    case HttpError::Transport: return "Transport";
  }
  return "?";
}

// One request on the worker: created by get(), handed over under the lock, and from then
// on touched by the worker alone (curl's callbacks run inside curl_multi_perform there).
struct HttpClient::Transfer {
  std::uint64_t id = 0;
  std::string url;
  HttpRequestOptions options;
  CURL* easy = nullptr;
  HttpResponse response;
  bool passedLimit = false;       // the body grew past maxBodyBytes
  bool headersWereEnough = false;  // bodyWanted is false and the headers are in
  bool outOfMemory = false;
  // curl writes its message here while the transfer runs, so the Transfer must stay at one
  // address; its unique_ptr may move, the object may not.
  char curlError[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  // curl calls this once per complete header line. Returning less than it was given makes curl
  // abort the transfer with a write error.
  static size_t onHeader(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::string_view line(data, size * count);
    if (startsWithNoCase(line, "HTTP/")) {
      // A status line ("HTTP/1.1 200 OK"); an interim 1xx block is followed by another one.
      int status = 0;
      // For "HTTP/1.1 200 OK" the space is at index 8, so indexes 9 to 11 are read and status
      // grows 2, 20, 200. Without a space it stays 0.
      const std::size_t space = line.find(' ');
      for (std::size_t i = space + 1; space != std::string_view::npos && i < line.size() && i <= space + 3; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) break;
        status = status * 10 + (line[i] - '0');
      }
      t.response.status = status;
    } else if ((line == "\r\n" || line == "\n") && t.response.status >= 200 && !t.options.bodyWanted) {
      // The blank line closes a header block. After an interim 100 the status is below 200, so
      // reading goes on to the final block.
      t.headersWereEnough = true;
      return 0;  // ends the transfer (curl reports a write error, which we expect)
    }
    return size * count;
  }

  static size_t onBody(char* data, size_t size, size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    if (!t.options.bodyWanted) return bytes;
    // Tested before the insert, so the body never exceeds the limit: with a limit of 10 and 8
    // bytes held, 2 more fit but 3 abort.
    if (t.response.body.size() + bytes > t.options.maxBodyBytes) {
      t.passedLimit = true;
      return 0;  // aborts at once: the rest is never read
    }
    try {
      t.response.body.insert(t.response.body.end(), data, data + bytes);
    } catch (const std::bad_alloc&) {
      t.outOfMemory = true;
      return 0;  // nothing may be thrown through curl
    }
    return bytes;
  }

  // Gives curl raw pointers to this object for its callbacks and error buffer. On false the caller
  // answers with Transport, and the destructor frees any handle created.
  bool prepare() {
    easy = curl_easy_init();
    if (!easy) return false;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // never signals on a thread of ours
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeoutMs));
    // curl refuses a declared length above the limit by itself; onBody covers answers that declare
    // none.
    if (options.bodyWanted)
      curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
#if LIBCURL_VERSION_NUM >= 0x075700
    // Abandoning a transfer mid name look-up does not wait for the resolver thread.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError);
    return true;
  }

  // Turns curl's result into an HttpError. The flags are needed because a callback returning 0
  // yields the same CURLE_WRITE_ERROR whether the headers sufficed, the body was too large or
  // memory ran out; the last falls through to Transport.
  void finish(CURLcode result) {
    HttpError error = HttpError::Transport;
    if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && headersWereEnough))
      error = HttpError::None;
    else if (passedLimit || result == CURLE_FILESIZE_EXCEEDED)
      error = HttpError::TooLarge;
    else if (result == CURLE_OPERATION_TIMEDOUT)
      error = HttpError::Timeout;
    else if (result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
             result == CURLE_COULDNT_RESOLVE_PROXY)
      error = HttpError::Connect;
    else if (result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL)
      error = HttpError::BadUrl;
    response.error = error;
    if (error == HttpError::None) return;
    response.body.clear();
    response.body.shrink_to_fit();
    response.errorText = passedLimit   ? "the body passed " + std::to_string(options.maxBodyBytes) + " bytes"
                         : outOfMemory ? std::string("no memory for the body")
                         : curlError[0] ? std::string(curlError)
                                        : std::string(curl_easy_strerror(result));
    // The text takes the status before it is zeroed: a reset after a 200 ends in ", after status
    // 200".
    if (response.status != 0) response.errorText += ", after status " + std::to_string(response.status);
    response.status = 0;
    trace(std::string(PREFIX) + "GET " + withoutQuery(url) + " failed: " + httpErrorName(error) + " (" +
          response.errorText + ")");
  }
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() { shutdown(); }

void HttpClient::get(const std::string& url, const HttpRequestOptions& options, std::weak_ptr<void> owner,
                     Callback callback) {
  // Must come first: shutdown() released the table that the lines below write to.
  if (m_shutDown) {
    trace(std::string(PREFIX) + "GET " + withoutQuery(url) + " after shutdown: dropped");
    return;
  }
  const std::uint64_t id = m_nextId++;
  // Entered before the checks below, so a refused URL or a failed worker start is answered through
  // the same queue as a real response.
  m_pending->emplace(id, Pending{std::move(owner), std::move(callback)});

  if (!hasWebScheme(url)) {
    HttpResponse refused;
    refused.error = HttpError::BadUrl;
    refused.errorText = "only http:// and https:// are fetched";
    trace(std::string(PREFIX) + "GET \"" + withoutQuery(url) + "\" refused: " + refused.errorText);
    post(m_pending, id, std::move(refused));
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->url = url;
  transfer->options = options;
  auto& o = transfer->options;
  if (o.connectTimeoutMs <= 0 || o.totalTimeoutMs <= 0) {
    trace(std::string(PREFIX) + "GET " + withoutQuery(url) + " without a time limit: the defaults apply");
    if (o.connectTimeoutMs <= 0) o.connectTimeoutMs = HttpRequestOptions::DEFAULT_CONNECT_TIMEOUT_MS;
    if (o.totalTimeoutMs <= 0) o.totalTimeoutMs = HttpRequestOptions::DEFAULT_TOTAL_TIMEOUT_MS;
  }
  if (!m_worker.joinable() && !startWorker()) {
    HttpResponse failed;
    failed.error = HttpError::Transport;
    failed.errorText = "no network worker";
    post(m_pending, id, std::move(failed));
    return;
  }
  {
    std::lock_guard lock(m_mutex);
    m_incoming.push_back(std::move(transfer));
  }
  // Called outside the lock, so the woken worker need not wait for it. Without the call, a
  // sleeping worker could notice the request up to POLL_MS late.
  curl_multi_wakeup(m_multi);
}

// The multi handle is set before the thread starts, because runWorker reads it at once. If the
// thread cannot be created, the handle is freed and nulled, so the next get() can try again.
bool HttpClient::startWorker() {
  initCurlOnce();
  m_multi = curl_multi_init();
  if (!m_multi) {
    trace(std::string(PREFIX) + "curl_multi_init failed");
    return false;
  }
  try {
    m_worker = std::thread([this, table = std::weak_ptr<PendingTable>(m_pending)] { runWorker(table); });
  } catch (const std::exception& e) {
    trace(std::string(PREFIX) + "no worker thread: " + e.what());
    curl_multi_cleanup(m_multi);
    m_multi = nullptr;
    return false;
  }
  return true;
}

// The order matters: the flag is raised under the lock, the worker is joined, and only then is the
// multi handle freed, since the worker uses it until it returns.
void HttpClient::shutdown() {
  if (m_shutDown) return;
  m_shutDown = true;
  if (m_worker.joinable()) {
    {
      std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    curl_multi_wakeup(m_multi);
    m_worker.join();
  }
  if (m_multi) curl_multi_cleanup(m_multi);
  m_multi = nullptr;
  m_incoming.clear();
  // Responses already posted find no table and fall silent; the callbacks go here, on the
  // main thread, with whatever they hold.
  m_pending.reset();
}

// Each pass takes new requests, lets curl do what it can without blocking, posts finished
// transfers, then sleeps until socket activity, a timer or a wake-up. The map of running transfers
// is local to this thread, so it needs no lock.
void HttpClient::runWorker(std::weak_ptr<PendingTable> table) {
  CURLM* multi = m_multi;
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  for (;;) {
    std::vector<std::unique_ptr<Transfer>> incoming;
    {
      std::lock_guard lock(m_mutex);
      if (m_stopping) break;
      incoming.swap(m_incoming);
    }
    for (auto& transfer : incoming) {
      if (!transfer->prepare() || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        transfer->response.error = HttpError::Transport;
        transfer->response.errorText = "the request could not be set up";
        post(table, transfer->id, std::move(transfer->response));
        continue;
      }
      CURL* easy = transfer->easy;
      running.emplace(easy, std::move(transfer));
    }
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto found = running.find(message->easy_handle);
      if (found == running.end()) continue;
      std::unique_ptr<Transfer> done = std::move(found->second);
      running.erase(found);
      // The result is read first, because the message is no longer valid once its handle is
      // removed.
      done->finish(message->data.result);
      curl_multi_remove_handle(multi, done->easy);
      post(table, done->id, std::move(done->response));
    }
    curl_multi_poll(multi, nullptr, 0, POLL_MS, nullptr);
  }
  // Handles must leave the multi handle before clear() destroys them.
  for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
  running.clear();  // the easy handles go with their transfers
}

// Uses nothing of the client itself: the task carries just the weak table, the id and the
// response, so it may run after the client is destroyed.
void HttpClient::post(std::weak_ptr<PendingTable> table, std::uint64_t id, HttpResponse response) {
  MainThreadQueue::post([table = std::move(table), id, response = std::move(response)]() mutable {
    deliver(table, id, std::move(response));
  });
}

void HttpClient::deliver(const std::weak_ptr<PendingTable>& table, std::uint64_t id, HttpResponse response) {
  auto pending = table.lock();
  if (!pending) return;
  auto found = pending->find(id);
  if (found == pending->end()) return;
  // The entry is taken out before the call, so the callback may start another get() or shut the
  // client down without disturbing what is running; the locked table and owner live until it
  // returns.
  Pending entry = std::move(found->second);
  pending->erase(found);
  auto owner = entry.owner.lock();
  if (!owner || !entry.callback) return;
  guarded([] { return std::string(PREFIX) + "callback threw"; }, [&] { entry.callback(std::move(response)); });
}

}  // namespace engine
