#pragma once
// One program started by the window bench: fork + exec with the caller's environment plus a few
// variables of the bench's own, stdout and stderr into a log file. The child dies with the bench
// (PR_SET_PDEATHSIG), so a bench killed by its own timeout leaves no game behind. stop() asks with
// SIGTERM and sends SIGKILL after the grace period, since SDL programs may ignore SIGTERM.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace windowbench {

class ChildProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  // Throws std::runtime_error when the program cannot be started.
  ChildProcess(const std::vector<std::string>& argv, const Environment& extra, const std::string& logPath);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return m_pid; }
  // False once the child has ended (reaped here, its status kept).
  bool running();
  // "exit status N" or "killed by signal N" once ended.
  std::string endDescription() const;
  void stop(double graceSeconds);

 private:
  pid_t m_pid = -1;
  bool m_ended = false;
  int m_status = 0;
};

}  // namespace windowbench
