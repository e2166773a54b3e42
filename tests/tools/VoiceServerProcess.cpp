#include "VoiceServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellowin::testing {

namespace {

constexpr std::chrono::milliseconds START_LIMIT{5000};

// Started as a shell starts a background job: with SIGINT ignored.
[[noreturn]] void execServer(const std::vector<std::string>& arguments, int stdoutFd) {
  dup2(stdoutFd, STDOUT_FILENO);
  ::signal(SIGINT, SIG_IGN);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(VOICE_SERVER_PATH));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(VOICE_SERVER_PATH, argv.data());
  _exit(127);
}

// Reads what is there within the limit; false on end of file or when nothing came in time.
bool readSome(int fd, std::string& into, std::chrono::milliseconds limit) {
  pollfd waiting{fd, POLLIN, 0};
  if (poll(&waiting, 1, static_cast<int>(limit.count())) <= 0) return false;
  char buffer[256];
  const ssize_t count = read(fd, buffer, sizeof buffer);
  if (count <= 0) return false;
  into.append(buffer, static_cast<std::size_t>(count));
  return true;
}

}  // namespace

VoiceServerProcess::VoiceServerProcess(std::vector<std::string> arguments, Parent parent) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  m_child = fork();
  if (m_child == 0) {
    if (parent == Parent::Test) execServer(arguments, fds[1]);
    if (fork() == 0) execServer(arguments, fds[1]);
    close(fds[1]);
    for (;;) pause();  // the middle process lives until the test kills it
  }
  close(fds[1]);
  m_stdout = fds[0];
  if (m_child < 0) return;

  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + START_LIMIT;
  while (output.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || !readSome(m_stdout, output, left)) return;
  }
  m_address = output.substr(0, output.find('\n'));
}

VoiceServerProcess::~VoiceServerProcess() {
  if (m_child > 0 && !m_reaped) {
    kill(m_child, SIGKILL);  // a server started through the middle process follows it
    waitpid(m_child, nullptr, 0);
  }
  if (m_stdout >= 0) close(m_stdout);
}

void VoiceServerProcess::signal(int signalNumber) {
  if (m_child > 0 && !m_reaped) kill(m_child, signalNumber);
}

bool VoiceServerProcess::endsWithin(std::chrono::milliseconds limit) {
  if (m_stdout < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting{m_stdout, POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[256];
    if (read(m_stdout, buffer, sizeof buffer) <= 0) return true;  // closed: the server has ended
  }
}

int VoiceServerProcess::exitStatus() {
  if (m_child <= 0) return -1;
  // Its stdout closes a moment before it can be reaped.
  for (int attempt = 0; !m_reaped && attempt < 1000; ++attempt) {
    int status = 0;
    if (waitpid(m_child, &status, WNOHANG) == m_child) {
      m_reaped = true;
      m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
      usleep(1000);
    }
  }
  return m_status;
}

}  // namespace pellowin::testing
