#include "StaticSiteServer.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace voice_server {

namespace {
constexpr const char* LOOPBACK = "127.0.0.1";
}

StaticSiteServer::StaticSiteServer(std::filesystem::path folder) : m_folder(std::move(folder)) {
  // A stop waits for the workers, and a worker waits on an idle connection for these limits:
  // one request per connection and short waits keep a stop within about a second.
  m_server.set_keep_alive_max_count(1);
  m_server.set_keep_alive_timeout(1);
  m_server.set_read_timeout(1, 0);
  // Reuse an address in TIME_WAIT, but never share a port with a live server: httplib would
  // also set SO_REUSEPORT, under which a second server on a given port binds and splits the
  // connections with the first.
  m_server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  m_server.set_file_extension_and_mimetype_mapping("zip", "application/zip");
  m_server.set_file_extension_and_mimetype_mapping("json", "application/json");
  m_server.set_file_extension_and_mimetype_mapping("html", "text/html");
  // Files only: the mount answers GET and HEAD, so anything else is refused before routing.
  m_server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" || request.method == "HEAD") return httplib::Server::HandlerResponse::Unhandled;
    response.status = 405;
    response.set_header("Allow", "GET, HEAD");
    return httplib::Server::HandlerResponse::Handled;
  });
  m_server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    std::fprintf(stderr, "voice_server: %s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
  });
}

std::string StaticSiteServer::bind(int port, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(m_folder, ec)) {
    error = m_folder.string() + " is not a folder";
    return {};
  }
  if (!m_server.set_mount_point("/", m_folder.string())) {
    error = "cannot serve " + m_folder.string();
    return {};
  }
  if (port == 0) {
    port = m_server.bind_to_any_port(LOOPBACK);
    if (port <= 0) {
      error = "no free port on " + std::string(LOOPBACK);
      return {};
    }
  } else if (!m_server.bind_to_port(LOOPBACK, port)) {
    error = "port " + std::to_string(port) + " on " + LOOPBACK + " is not free";
    return {};
  }
  return "http://" + std::string(LOOPBACK) + ":" + std::to_string(port) + "/";
}

// The listening loop runs on its own thread so that a stop() arriving before the loop has
// started is not lost: httplib's stop() does nothing until its loop runs.
bool StaticSiteServer::run() {
  {
    std::lock_guard lock(m_mutex);
    m_listening = true;
  }
  bool listened = false;
  std::thread listener([this, &listened] {
    const bool ok = m_server.listen_after_bind();
    std::lock_guard lock(m_mutex);
    listened = ok;
    m_listening = false;
    m_changed.notify_all();
  });
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [this] { return m_stopRequested || !m_listening; });
  // Asked to stop: wait for the loop to be running, then end it.
  while (m_listening && !m_server.is_running()) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    lock.lock();
  }
  if (m_listening) m_server.stop();
  const bool stopped = m_stopRequested;
  lock.unlock();
  listener.join();
  return listened || stopped;
}

void StaticSiteServer::stop() {
  std::lock_guard lock(m_mutex);
  m_stopRequested = true;
  m_changed.notify_all();
}

}  // namespace voice_server
