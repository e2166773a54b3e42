/*
 * Runs an HTTP server on a thread of its own and answers GET requests from a table of prepared
 * replies. The constructor returns once the server runs, serve() fills the table, and answer()
 * copies the reply for a path and sends it whole, cut short, streamed, late or not at all. One
 * mutex guards the table, the counters and the stop flag, which the server's threads share with
 * the caller's. stop() raises that flag first, so that replies still waiting or streaming end
 * early and the thread can be joined.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>

namespace pellowin::testing {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr std::size_t STREAM_CHUNK = 64 * 1024;

// A socket bound to a free loopback port and never listening: connections to it are refused.
int bindUnlistenedSocket(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // Port 0 lets the system choose a free port; getsockname below reads back which one it took.
  address.sin_port = 0;
  ::inet_pton(AF_INET, HOST, &address.sin_addr);
  socklen_t length = sizeof(address);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  // The caller keeps the descriptor open, since closing it would give the port back to the system.
  return fd;
}

}  // namespace

LoopbackServer::Reply LoopbackServer::Reply::text(std::string body, int status) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.contentType = "text/plain";
  return reply;
}

LoopbackServer::Reply LoopbackServer::Reply::zip(std::string bytes, int delayMs) {
  Reply reply;
  reply.body = std::move(bytes);
  reply.contentType = "application/zip";
  reply.delay = std::chrono::milliseconds(delayMs);
  return reply;
}

LoopbackServer::Reply LoopbackServer::Reply::zip(const std::vector<std::uint8_t>& bytes, int delayMs) {
  return zip(std::string(bytes.begin(), bytes.end()), delayMs);
}

LoopbackServer::Reply LoopbackServer::Reply::htmlPage(int status) {
  Reply reply;
  reply.status = status;
  reply.contentType = "text/html";
  reply.body = "<!DOCTYPE html>\n<html><head><title>Sign in</title></head>"
               "<body><p>Please sign in to use this network.</p></body></html>\n";
  return reply;
}

LoopbackServer::LoopbackServer() : m_server(std::make_unique<httplib::Server>()) {
  // Writing to a connection the client has closed would otherwise raise SIGPIPE and end the
  // process. This holds for the whole process and stays in force after the server is gone.
  std::signal(SIGPIPE, SIG_IGN);
  // One request per connection: a connection kept open for the next request would make the
  // server's stop wait for its keep-alive time.
  m_server->set_keep_alive_max_count(1);
  m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    answer(request.path, response);
  });
  // Binding here and accepting on the thread later makes the port known before the constructor
  // returns.
  m_port = m_server->bind_to_any_port(HOST);
  m_refusingSocket = bindUnlistenedSocket(m_refusingPort);
  // Checked before the thread starts: unwinding past a joinable std::thread would terminate the
  // process.
  if (m_port <= 0 || m_refusingSocket < 0) throw std::runtime_error("the loopback server found no free port");
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
  // stop() only reaches a server whose accept loop runs.
  while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  stop();
  // stop() leaves this socket alone, so refusingUrl() keeps its port until destruction.
  if (m_refusingSocket >= 0) ::close(m_refusingSocket);
}

// May be called again, as the destructor does after an explicit stop: joinable() then skips the
// join.
void LoopbackServer::stop() {
  {
    // Set under the mutex, so a waiter that has just read false cannot miss the notification that
    // follows.
    std::lock_guard lock(m_mutex);
    m_stopping = true;
  }
  m_stopped.notify_all();
  m_server->stop();
  // The accept loop returns only after its workers finish, so the hanging replies have to be woken
  // before this join.
  if (m_thread.joinable()) m_thread.join();
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
  std::lock_guard lock(m_mutex);
  m_replies[path] = std::move(reply);
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://" + std::string(HOST) + ":" + std::to_string(m_port) + path;
}

std::string LoopbackServer::refusingUrl(const std::string& path) const {
  return "http://" + std::string(HOST) + ":" + std::to_string(m_refusingPort) + path;
}

int LoopbackServer::requestCount(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  auto found = m_requests.find(path);
  return found == m_requests.end() ? 0 : found->second;
}

std::size_t LoopbackServer::bytesStreamed(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  auto found = m_streamed.find(path);
  return found == m_streamed.end() ? 0 : found->second;
}

bool LoopbackServer::stopping() const {
  std::lock_guard lock(m_mutex);
  return m_stopping;
}

// Gives true once the server is stopping and false when the time ran out first. The predicate lets
// a stop that came before the call return at once.
bool LoopbackServer::waitForStop(std::optional<std::chrono::milliseconds> upTo) {
  std::unique_lock lock(m_mutex);
  if (!upTo) {
    m_stopped.wait(lock, [this] { return m_stopping; });
    return true;
  }
  return m_stopped.wait_for(lock, *upTo, [this] { return m_stopping; });
}

void LoopbackServer::answer(const std::string& path, httplib::Response& response) {
  std::optional<Reply> found;
  {
    std::lock_guard lock(m_mutex);
    // Counted before the lookup, so unknown paths and replies that still hang or wait are counted
    // too.
    ++m_requests[path];
    // Copied, so that serve() may replace the entry meanwhile and the waits and writes below run
    // without the lock.
    if (auto it = m_replies.find(path); it != m_replies.end()) found = it->second;
  }
  if (!found) {
    response.status = 404;
    response.set_content("not found", "text/plain");
    return;
  }
  const Reply& reply = *found;
  if (reply.hang) {
    waitForStop(std::nullopt);
    response.status = 503;
    return;
  }
  // A delay that runs its full time gives false, and the reply then goes out as usual.
  if (reply.delay.count() > 0 && waitForStop(reply.delay)) {
    response.status = 503;
    return;
  }
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  // A streamed size comes first: body and cutAfter are then ignored.
  if (reply.streamedBytes > 0) {
    stream(path, reply, response);
  } else if (reply.cutAfter) {
    const std::string body = reply.body;
    // With a body of 1000 bytes and cutAfter 300, the header announces 1000, 300 are sent, and the
    // next call at offset 300 fails. A cutAfter past the end is clamped, and the body arrives
    // complete.
    const std::size_t sent = std::min(*reply.cutAfter, body.size());
    response.set_content_provider(body.size(), reply.contentType,
                                  [body, sent](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    if (offset < sent) return sink.write(body.data() + offset, sent - offset);
                                    return false;  // the rest never comes: the connection closes
                                  });
  } else {
    response.set_content(reply.body, reply.contentType);
  }
}

void LoopbackServer::stream(const std::string& path, const Reply& reply, httplib::Response& response) {
  // Filled once and shared by all streams; being static, it outlives this call, as the provider
  // needs.
  static const std::array<char, STREAM_CHUNK> chunk = [] {
    std::array<char, STREAM_CHUNK> bytes{};
    bytes.fill('x');
    return bytes;
  }();
  const std::size_t total = reply.streamedBytes;
  // Path and total are captured by value because httplib calls the provider after this function
  // has returned.
  auto write = [this, path, total](std::size_t offset, httplib::DataSink& sink) {
    if (stopping()) return false;
    // The last piece is shorter: 100000 bytes go out as 65536 and then 34464.
    const std::size_t length = std::min(STREAM_CHUNK, total - offset);
    if (!sink.write(chunk.data(), length)) return false;
    // Locked only after the write, so a slow client does not block the others, and failed writes
    // are not counted.
    std::lock_guard lock(m_mutex);
    m_streamed[path] += length;
    return true;
  };
  if (reply.declaresLength) {
    response.set_content_provider(total, reply.contentType,
                                  [write](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                    return write(offset, sink);
                                  });
  } else {
    response.set_chunked_content_provider(reply.contentType, [write, total](std::size_t offset, httplib::DataSink& sink) {
      // Without a declared length httplib keeps asking until done() is called, which ends the
      // chunked body properly.
      if (offset >= total) {
        sink.done();
        return true;
      }
      return write(offset, sink);
    });
  }
}

}  // namespace pellowin::testing
