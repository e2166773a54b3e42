#pragma once
// What /proc tells about another process: the CPU time it has used (user + system, all its
// threads) and its resident memory now.
#include <sys/types.h>

#include <optional>

namespace windowbench {

// utime + stime of /proc/<pid>/stat in seconds; nothing once the process is gone.
std::optional<double> cpuSeconds(pid_t pid);
// VmRSS of /proc/<pid>/status in MiB; nothing once the process is gone.
std::optional<double> residentMiB(pid_t pid);

}  // namespace windowbench
