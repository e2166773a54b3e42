#pragma once
// voice_server run as a child process the way scripts/run.sh runs it: its first stdout line
// read as the base address, then stopped by a signal. Optionally started through a middle
// process, which a test kills to see the server follow its parent. Every wait is bounded,
// so a server that hangs fails the test instead of stalling it.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace pellowin::testing {

class VoiceServerProcess {
 public:
  enum class Parent { Test, MiddleProcess };

  explicit VoiceServerProcess(std::vector<std::string> arguments, Parent parent = Parent::Test);
  ~VoiceServerProcess();
  VoiceServerProcess(const VoiceServerProcess&) = delete;
  VoiceServerProcess& operator=(const VoiceServerProcess&) = delete;

  // The first line the server printed ("http://127.0.0.1:<port>/"); empty when it printed
  // none within the time limit or ended first.
  const std::string& address() const { return m_address; }
  // Signals the process the test started: the server itself, or its middle process.
  void signal(int signalNumber);
  // True once the server has ended (its stdout closed) within the limit.
  bool endsWithin(std::chrono::milliseconds limit);
  // The server's exit status once it has ended (waits up to a second), when the test is its
  // parent; -1 otherwise.
  int exitStatus();

 private:
  pid_t m_child = -1;
  int m_stdout = -1;
  std::string m_address;
  bool m_reaped = false;
  int m_status = -1;
};

}  // namespace pellowin::testing
