#pragma once

#include <windows.h>

#include "support/child_process.h"

namespace bench {

// The floor program, started beside this driver and ticked from outside as Varnoke is.
class FloorProgram {
 public:
  FloorProgram();

  support::ChildProcess& Process() { return process_; }
  HWND Window() const { return window_; }

  // Delivers one tick of the window's timers and returns once the program has handled it.
  void TickSecond() const;
  void TickMinute() const;
  // The minutes its own minute timer has counted, read from its caption.
  unsigned Minutes() const;

 private:
  support::ChildProcess process_;
  HWND window_ = nullptr;
};

// The floor's window, null while there is none.
HWND FindFloorWindow(DWORD processId);

}  // namespace bench
