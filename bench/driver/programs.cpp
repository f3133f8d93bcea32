#include "driver/programs.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "driver/figures.h"
#include "driver/floor_program.h"
#include "support/beside_this_test.h"
#include "support/child_process.h"
#include "support/running_program.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 5;
constexpr int kHours = 24;
// Long enough for a started program to have handled its first messages and painted.
constexpr DWORD kSettleMs = 500;

struct Start {
  double seconds = 0;
  Memory memory;
};

// From just before the process is created until its first window is visible; the memory is
// taken once it has settled. The program is closed by its window, as a user would.
Start StartOnce(const wchar_t* program, HWND (*firstWindow)(DWORD)) {
  const auto start = Clock::now();
  support::ChildProcess child(support::BesideThisTest(program));
  HWND window = nullptr;
  // Polled every millisecond: the moment it shows is the figure.
  const auto shown = [&] { return (window = firstWindow(child.Id())) && IsWindowVisible(window); };
  if (!support::WaitUntil(shown, 20s, 1ms)) throw std::runtime_error("a program's first window did not show");
  Start figures{SecondsSince(start), {}};
  Sleep(kSettleMs);
  figures.memory = MemoryOf(child.Handle());
  PostMessageW(window, WM_CLOSE, 0, 0);
  child.WaitForExit(5s);
  return figures;
}

struct Day {
  std::vector<double> cpuPerHour;
  Memory afterHour;  // after the first hour: what the first saves cost once, set against growth
  Memory memory;     // after the day
};

// 24 hours of ticks as the system would deliver them, one minute tick after every 60 second ticks.
template <class Program>
Day SimulateDay(const Program& program, HANDLE process) {
  Day day;
  for (int hour = 0; hour < kHours; ++hour) {
    const double before = CpuSecondsOf(process);
    for (int minute = 0; minute < 60; ++minute) {
      for (int second = 0; second < 60; ++second) program.TickSecond();
      program.TickMinute();
    }
    day.cpuPerHour.push_back(CpuSecondsOf(process) - before);
    if (hour == 0) day.afterHour = MemoryOf(process);
  }
  day.memory = MemoryOf(process);
  return day;
}

Day VarnokeDay() {
  // Its own timers run too, as the floor's do, so that the two are measured alike: left alone, a
  // test silences them by a hook in the program, which the floor would not carry.
  RunningProgram program(RunningProgram::Clock::RealTimersToo);
  // Five minutes, the shortest interval: the most saves a day can hold.
  program.StartCount(L"5");
  Day day = SimulateDay(program, program.Process().Handle());
  PostMessageW(support::ChildWithText(program.StatusWindow(), L"&Stop Varnoke"), BM_CLICK, 0, 0);
  program.Process().WaitForExit(10s);
  return day;
}

Day FloorDay() {
  FloorProgram program;
  Day day = SimulateDay(program, program.Process().Handle());
  PostMessageW(program.Window(), WM_CLOSE, 0, 0);
  program.Process().WaitForExit(10s);
  return day;
}

}  // namespace

void MeasurePrograms(Rows& rows) {
  std::vector<double> startV, startF, wsV, wsF, privV, privF;
  // Alternated, so that a slower moment of the machine weighs on both alike.
  for (int run = 0; run < kStarts; ++run) {
    const Start v = StartOnce(L"varnoke.exe", support::FindSetupWindow);
    const Start f = StartOnce(L"floor.exe", FindFloorWindow);
    startV.push_back(v.seconds * 1000);
    startF.push_back(f.seconds * 1000);
    wsV.push_back(v.memory.workingSet);
    wsF.push_back(f.memory.workingSet);
    privV.push_back(v.memory.privateBytes);
    privF.push_back(f.memory.privateBytes);
  }
  rows.Add("start to first window shown (median of 5)", Median(startV), Median(startF), "ms", 0);
  rows.Add("working set after start (median of 5)", Median(wsV), Median(wsF), "MiB", 2);
  rows.Add("private bytes after start (median of 5)", Median(privV), Median(privF), "MiB", 2);

  const Day v = VarnokeDay();
  const Day f = FloorDay();
  rows.Add("working set after 1 simulated hour", v.afterHour.workingSet, f.afterHour.workingSet, "MiB", 2);
  rows.Add("private bytes after 1 simulated hour", v.afterHour.privateBytes, f.afterHour.privateBytes, "MiB", 2);
  rows.Add("working set after 24 simulated hours", v.memory.workingSet, f.memory.workingSet, "MiB", 2);
  rows.Add("private bytes after 24 simulated hours", v.memory.privateBytes, f.memory.privateBytes, "MiB", 2);
  rows.Add("CPU time per simulated hour (median of 24)", Median(v.cpuPerHour) * 1000, Median(f.cpuPerHour) * 1000,
           "ms", 0);
  if (v.memory.privateFromRegions || f.memory.privateFromRegions) {
    rows.Note("Private bytes: the system's counter (PrivateUsage) read 0 for another process, so they are the "
              "committed private regions of the process's address space, summed with VirtualQueryEx.");
  }
}

}  // namespace bench
