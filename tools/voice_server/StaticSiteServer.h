#pragma once
// Serves one folder read-only over plain HTTP on the loopback interface: GET and HEAD of the
// files under it, each with its length and its type by extension (".zip" as application/zip).
// Every other method is refused with 405, a folder is never listed (its address is a 404),
// and no request path leads outside the folder (".." and its encoded forms are refused).
//
// run() blocks until stop(), which any thread may call, also before run() has started;
// requests are answered on a small pool of worker threads meanwhile.
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>

namespace voice_server {

class StaticSiteServer {
 public:
  explicit StaticSiteServer(std::filesystem::path folder);

  // Binds 127.0.0.1 on port, or on a free port when port is 0. Returns the base address
  // "http://127.0.0.1:<port>/", or an empty text with error filled in.
  std::string bind(int port, std::string& error);
  // Answers requests until stop(); false when the server could not run.
  bool run();
  void stop();

 private:
  std::filesystem::path m_folder;
  httplib::Server m_server;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_stopRequested = false;
  bool m_listening = false;
};

}  // namespace voice_server
