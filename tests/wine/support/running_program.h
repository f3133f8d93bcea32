#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "support/child_process.h"
#include "support/real_timers.h"

namespace support {

// Delivers one tick of a window's timer, as the system would, and returns once the window's
// program has handled it.
void DeliverTick(HWND window, WPARAM timer);

// Delivers one tick without waiting for it to be handled, for a tick that opens a message box.
void DeliverTickWithoutWaiting(HWND window, WPARAM timer);

}  // namespace support

// The real varnoke.exe, started beside the tests and driven from outside as a user would.
//
// Time is the ticks a test delivers: the program's own timers are silenced from the start, so that
// a test that runs for minutes sees no real one-second or one-minute tick of the program.
class RunningProgram {
 public:
  enum class Clock { DeliveredTicksOnly, RealTimersToo };
  explicit RunningProgram(Clock clock = Clock::DeliveredTicksOnly);

  support::ChildProcess& Process() { return process_; }
  HWND SetupWindow() const { return setup_; }
  HWND StatusWindow() const;  // null while there is none

  // Types the interval into the box and chooses the start button; returns once the status
  // window shows.
  void StartCount(const std::wstring& interval);

  HWND IntervalBox() const;
  HWND CountdownLabel() const;  // the status window's red label
  std::wstring Countdown() const;

  // Delivers one tick of the setup window's timers, as the system would, and returns once the
  // program has handled it.
  void TickSecond() const;
  void TickMinute() const;
  // Deliver a tick without waiting for it, for a tick that shows a message box.
  void TickSecondWithoutWaiting() const;
  void TickMinuteWithoutWaiting() const;

 private:
  support::ChildProcess process_;
  HWND setup_ = nullptr;
  std::optional<support::RealTimersSilenced> realTimersSilenced_;
};
