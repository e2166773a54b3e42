// voice_server: serves the voice-prompt site (or any folder) read-only on 127.0.0.1, for
// running the game against a local server. Its first line on stdout is the base address,
// "http://127.0.0.1:<port>/"; requests are logged on stderr. It ends on SIGTERM or SIGINT,
// and when the process that started it ends, so it never outlives the run that needs it.
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "StaticSiteServer.h"

namespace {

const char* USAGE = "usage: voice_server <folder> [--port <port>]   (port 0 or none: any free port)\n";

bool parsePort(const std::string& text, int& port) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

// Waits for SIGTERM or SIGINT, or for the parent to end (the process is then handed to
// another parent), and stops the server; returns once `finished` is set.
void watchForShutdown(voice_server::StaticSiteServer& server, const sigset_t& signals, pid_t parent,
                      const std::atomic<bool>& finished) {
  const timespec poll{0, 100 * 1000 * 1000};
  while (!finished) {
    if (sigtimedwait(&signals, nullptr, &poll) > 0 || getppid() != parent) server.stop();
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      if (!parsePort(argv[++i], port)) {
        std::fprintf(stderr, "voice_server: bad port %s\n%s", argv[i], USAGE);
        return 2;
      }
    } else if (folder.empty() && !arg.starts_with("-")) {
      folder = arg;
    } else {
      std::fprintf(stderr, "%s", USAGE);
      return 2;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr, "%s", USAGE);
    return 2;
  }

  const pid_t parent = getppid();
  // A shell starts background jobs with SIGINT ignored; this server still ends on it. The
  // signals are blocked in every thread and taken by the watcher alone.
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  signal(SIGPIPE, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  voice_server::StaticSiteServer server(folder);
  std::string error;
  const std::string address = server.bind(port, error);
  if (address.empty()) {
    std::fprintf(stderr, "voice_server: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", address.c_str());
  std::fflush(stdout);

  std::atomic<bool> finished{false};
  std::thread watcher(watchForShutdown, std::ref(server), std::cref(signals), parent, std::cref(finished));
  const bool ok = server.run();
  finished = true;
  watcher.join();
  return ok ? 0 : 1;
}
