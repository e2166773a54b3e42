#pragma once
// What every fuzz target shares: traces go nowhere (a parser that reports each bad input
// would spend its time printing), a scratch folder of this process for targets that must go
// through files, a pump that runs the main-thread queue until a load has answered, and a
// wait for threads that end on their own.
// A load that never answers is a fault in itself: the pump aborts, and libFuzzer keeps the
// input that did it. Every target times each input (SlowInputWatch): libFuzzer measures in
// whole seconds only, and a parser that takes a tenth of a second is already too slow.
#include <time.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"

namespace fuzzing {

inline void silenceTraces() {
  engine::setTraceSink([](std::string_view) {});
}

// A folder of this process only (parallel workers each get their own), emptied on first use.
inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    const char* base = std::getenv("TMPDIR");
    std::filesystem::path root = std::filesystem::exists("/dev/shm") ? "/dev/shm" : (base ? base : "/tmp");
    auto path = root / ("pellowin-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    std::atexit([] { std::error_code ignored; std::filesystem::remove_all(scratchFolder(), ignored); });
    return path;
  }();
  return folder;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Wakes pumpUntil when a worker posts to the main-thread queue, so that the pump sleeps
// instead of spinning beside the worker it waits for (spinning doubled the CPU time of
// every load, and slowed the worker on a busy machine).
struct PostSignal {
  std::mutex mutex;
  std::condition_variable posted;
  bool woken = false;

  static PostSignal& instance() {
    static PostSignal* signal = [] {
      auto* made = new PostSignal;  // never destroyed: a worker may post during exit
      engine::MainThreadQueue::setWaker([] {
        PostSignal& s = instance();
        {
          std::lock_guard lock(s.mutex);
          s.woken = true;
        }
        s.posted.notify_one();
      });
      return made;
    }();
    return *signal;
  }
};

// Drains the main-thread queue until done() holds; aborts when it still does not after a
// few seconds, long after -timeout=1 would have reported the input.
inline void pumpUntil(const std::function<bool()>& done, const char* what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  PostSignal& signal = PostSignal::instance();
  while (!done()) {
    engine::MainThreadQueue::drain();
    if (done()) return;
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "%s never answered\n", what);
      std::abort();
    }
    {
      std::unique_lock lock(signal.mutex);
      signal.woken = false;
    }
    if (engine::MainThreadQueue::beginWait()) {
      std::unique_lock lock(signal.mutex);
      signal.posted.wait_until(lock, deadline, [&signal] { return signal.woken; });
    }
    engine::MainThreadQueue::endWait();
  }
}

// Threads of this process now (the kernel's count).
inline int threadCount() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command name, which ends at the last ')': state is the first, the thread count the 18th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 18 && fields >> field; ++i) {
  }
  return std::atoi(field.c_str());
}

// Waits until a thread that ends on its own (a detached loader) has gone. What it frees on
// the way out otherwise lands in the next input, and libFuzzer, seeing more allocations than
// frees, runs each input again and scans the heap for leaks.
inline void waitForThreads(int count, const char* what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (threadCount() > count) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::fprintf(stderr, "%s never ended\n", what);
      std::abort();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Times one input, in CPU time of the whole process (workers included, and fair on a loaded
// machine) and on the wall clock. At exit it prints the slowest of the run
// ("slowest input: <cpu> ms cpu, <wall> ms wall"). An input over FUZZ_SLOW_MS of CPU time
// (100 unless set) is saved as "slow-<ms>ms-<pid>-<n>" in FUZZ_SLOW_DIR (the working folder
// unless set; the pid keeps parallel workers apart) and counted.
class SlowInputWatch {
 public:
  SlowInputWatch(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &m_cpu);
    m_wall = std::chrono::steady_clock::now();
  }
  ~SlowInputWatch() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const double cpuMs = double(cpu.tv_sec - m_cpu.tv_sec) * 1e3 + double(cpu.tv_nsec - m_cpu.tv_nsec) / 1e6;
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_wall).count();
    Totals& t = totals();
    t.cpuMs = std::max(t.cpuMs, cpuMs);
    t.wallMs = std::max(t.wallMs, wallMs);
    if (cpuMs <= t.limitMs) return;
    ++t.slowInputs;
    const std::string name = t.folder + "/slow-" + std::to_string(int(cpuMs)) + "ms-" + std::to_string(getpid()) + "-" +
                             std::to_string(t.slowInputs);
    writeFile(name, asText(m_data, m_size));
  }

 private:
  struct Totals {
    double cpuMs = 0, wallMs = 0, limitMs = 100;
    int slowInputs = 0;
    std::string folder = ".";
  };
  static Totals& totals() {
    static Totals* t = [] {
      auto* made = new Totals;
      if (const char* limit = std::getenv("FUZZ_SLOW_MS")) made->limitMs = std::atof(limit);
      if (const char* folder = std::getenv("FUZZ_SLOW_DIR")) made->folder = folder;
      // Also appended to <folder>/slowest, since libFuzzer's fork mode drops its children's output.
      std::atexit([] {
        const Totals& t = totals();
        std::fprintf(stderr, "slowest input: %.2f ms cpu, %.2f ms wall; inputs over %.0f ms: %d\n", t.cpuMs, t.wallMs,
                     t.limitMs, t.slowInputs);
        if (std::FILE* out = std::fopen((t.folder + "/slowest").c_str(), "a")) {
          std::fprintf(out, "%.2f %.2f %d\n", t.cpuMs, t.wallMs, t.slowInputs);
          std::fclose(out);
        }
      });
      return made;
    }();
    return *t;
  }

  const std::uint8_t* m_data;
  std::size_t m_size;
  timespec m_cpu{};
  std::chrono::steady_clock::time_point m_wall;
};

}  // namespace fuzzing
