/*
 * Drives the floor program from outside. The constructor starts floor.exe beside this driver and
 * waits up to 30 seconds for its visible top-level window. The tick and caption methods then use
 * that handle. Ticks go to the window by timer id, and the minute count comes back from the
 * window's caption.
 */
#include "driver/floor_program.h"

#include <stdexcept>
#include <string>

#include "driver/figures.h"
#include "floor/timers.h"
#include "support/beside_this_test.h"
#include "support/running_program.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace bench {

HWND FindFloorWindow(DWORD processId) {
  const auto windows = support::TopLevelWindows(processId, L"Varnoke.Floor");
  return windows.empty() ? nullptr : windows.front();
}

FloorProgram::FloorProgram() : process_(support::BesideThisTest(L"floor.exe")) {
  // Each poll assigns window_, so once the wait succeeds it holds the window that was found
  // visible.
  const auto opened = [&] { return (window_ = FindFloorWindow(process_.Id())) && IsWindowVisible(window_); };
  if (!support::WaitUntil(opened, std::chrono::seconds(30))) throw std::runtime_error("the floor's window did not open");
}

void FloorProgram::TickSecond() const { support::DeliverTick(window_, floor_timers::kSecondTimerId); }
void FloorProgram::TickMinute() const { support::DeliverTick(window_, floor_timers::kMinuteTimerId); }

unsigned FloorProgram::Minutes() const {
  // A top-level window's caption is read without a message to the program.
  wchar_t caption[32] = {};
  // The 32-character buffer bounds the read: a longer caption is cut short and still ends in a
  // null.
  GetWindowTextW(window_, caption, 32);
  const std::wstring text(caption);
  const auto space = text.find_last_of(L' ');
  // Reads the number after the last space: "Floor 7" gives 7. A caption without a space gives 0,
  // and so does text after the space that is not a number.
  return space == std::wstring::npos ? 0 : static_cast<unsigned>(std::wcstoul(text.c_str() + space + 1, nullptr, 10));
}

}  // namespace bench
