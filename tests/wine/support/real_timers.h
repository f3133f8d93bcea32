#pragma once

#include <windows.h>

namespace support {

// Silences the window timers of another process's window thread for the life of the object: the
// ticks that its timers would deliver are dropped on their way out of the thread's message queue,
// while ticks sent by a test arrive as before. The program under test is not changed; the test
// process places a message hook from real_timer_filter.dll on that thread.
class RealTimersSilenced {
 public:
  explicit RealTimersSilenced(HWND windowOfThread);
  ~RealTimersSilenced();
  RealTimersSilenced(const RealTimersSilenced&) = delete;
  RealTimersSilenced& operator=(const RealTimersSilenced&) = delete;

 private:
  HMODULE filter_ = nullptr;
  HHOOK hook_ = nullptr;
};

}  // namespace support
