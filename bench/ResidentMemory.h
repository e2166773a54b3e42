#pragma once
// The process's resident memory now, for the benchmarks that report it (the process peak
// also holds what earlier repetitions used).
#include <unistd.h>

#include <cstdio>

namespace bench {

inline double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
