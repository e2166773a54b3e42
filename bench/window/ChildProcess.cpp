/*
 * Forks and execs a program, then follows it to its end: running() polls with waitpid, and once
 * that or stop() has reaped the child, m_ended keeps the pid from being signalled or waited for
 * again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace windowbench {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& extra, const std::string& logPath) {
  if (argv.empty()) throw std::runtime_error("no program to start");
  // O_CLOEXEC closes this descriptor at exec; the dup2 copies on stdout and stderr do not carry
  // the flag, so the program keeps them.
  const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (log < 0) throw std::runtime_error("cannot write the log " + logPath);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // Read before the fork, so the child can tell whether it was already orphaned when prctl took
  // effect.
  const pid_t parent = getpid();
  m_pid = fork();
  if (m_pid < 0) {
    close(log);
    throw std::runtime_error("fork failed");
  }
  if (m_pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the bench ended before the line above
    for (const auto& [name, value] : extra) setenv(name.c_str(), value.c_str(), 1);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    // Returns only on failure, which then shows as exit status 127 in endDescription(), not as an
    // exception.
    execv(args[0], args.data());
    _exit(127);
  }
  close(log);
}

ChildProcess::~ChildProcess() { stop(2.0); }

bool ChildProcess::running() {
  if (m_ended || m_pid <= 0) return false;
  if (waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_ended = true;
  return !m_ended;
}

std::string ChildProcess::endDescription() const {
  if (!m_ended) return "still running";
  if (WIFEXITED(m_status)) return "exit status " + std::to_string(WEXITSTATUS(m_status));
  if (WIFSIGNALED(m_status)) return "killed by signal " + std::to_string(WTERMSIG(m_status));
  return "ended";
}

void ChildProcess::stop(double graceSeconds) {
  if (!running()) return;
  kill(m_pid, SIGTERM);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(graceSeconds);
  while (running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (!running()) return;
  // The child is not yet reaped, so its pid cannot have been reused.
  kill(m_pid, SIGKILL);
  waitpid(m_pid, &m_status, 0);
  m_ended = true;
}

}  // namespace windowbench
