#pragma once

#include <windows.h>

#include <chrono>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start);

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

// A process's memory as the system counts it, in MiB.
struct Memory {
  double workingSet = 0;  // resident
  double privateBytes = 0;
  bool privateFromRegions = false;  // counted from the committed private regions, not the counters
};
Memory MemoryOf(HANDLE process);

// The processor time a process has used so far, user and kernel together, in seconds.
double CpuSecondsOf(HANDLE process);

}  // namespace bench
