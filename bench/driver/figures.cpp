/*
 * Turns clock readings and process counters into the figures the benchmark reports: elapsed
 * seconds, medians, memory in MiB and processor seconds. Memory and processor time are read
 * through a process handle, and either read throws when its system call fails.
 */
#include "driver/figures.h"

#include <psapi.h>

#include <algorithm>
#include <stdexcept>

#include "support/footprint.h"

namespace bench {

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// A FILETIME splits one 64-bit count of 100 ns ticks into two 32-bit halves; rejoined and divided
// by 1e7, 25,000,000 ticks give 2.5 s.
double SecondsOf(const FILETIME& time) {
  ULARGE_INTEGER ticks{};
  ticks.LowPart = time.dwLowDateTime;
  ticks.HighPart = time.dwHighDateTime;
  return static_cast<double>(ticks.QuadPart) / 1e7;  // 100 ns units
}

}  // namespace

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  // The vector is taken by value, so sorting leaves the caller's copy alone: {3,1,2} gives the
  // middle element 2, {4,1,3,2} the mean of 2 and 3, 2.5.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Memory MemoryOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  // The extended structure is passed with its own size, which is how PrivateUsage gets filled in
  // beside the basic counters.
  if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters)) {
    throw std::runtime_error("GetProcessMemoryInfo failed");
  }
  Memory memory;
  memory.workingSet = static_cast<double>(counters.WorkingSetSize) / kMiB;
  // Wine leaves PrivateUsage at 0 for any process but the caller: the regions are counted then.
  memory.privateFromRegions = counters.PrivateUsage == 0;
  const SIZE_T privateBytes = memory.privateFromRegions ? support::CommittedPrivateBytesOf(process) : counters.PrivateUsage;
  memory.privateBytes = static_cast<double>(privateBytes) / kMiB;
  return memory;
}

double CpuSecondsOf(HANDLE process) {
  FILETIME created{}, ended{}, kernel{}, user{};
  if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) throw std::runtime_error("GetProcessTimes failed");
  return SecondsOf(kernel) + SecondsOf(user);
}

}  // namespace bench
