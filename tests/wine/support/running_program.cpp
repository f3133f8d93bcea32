/*
 * Starts varnoke.exe and waits for its setup window. It then drives the window from outside by
 * setting text, posting clicks and sending ticks by the setup window's timer ids. Unless real
 * timers are asked for, the program's own timers are silenced from construction on.
 */
#include "support/running_program.h"

#include <stdexcept>

#include "support/beside_this_test.h"
#include "support/setup_window_timers.h"
#include "support/wait.h"
#include "support/windows_of.h"

void support::DeliverTick(HWND window, WPARAM timer) {
  DWORD_PTR result = 0;
  // With SMTO_BLOCK and a 60-second limit, the call returns once the tick is handled, and a
  // handler that hangs becomes an error instead of an endless wait.
  if (!SendMessageTimeoutW(window, WM_TIMER, timer, 0, SMTO_BLOCK, 60000, &result)) {
    throw std::runtime_error("the program did not handle a tick");
  }
}

void support::DeliverTickWithoutWaiting(HWND window, WPARAM timer) {
  // Sent, not posted: a posted tick would be taken for one of the program's own and dropped.
  if (!SendNotifyMessageW(window, WM_TIMER, timer, 0)) throw std::runtime_error("a tick could not be delivered");
}

RunningProgram::RunningProgram(Clock clock) : process_(support::BesideThisTest(L"varnoke.exe")) {
  // Stores the window on each poll, so setup_ keeps the last one found even if it never became
  // visible.
  const auto opened = [&] { return (setup_ = support::FindSetupWindow(process_.Id())) && IsWindowVisible(setup_); };
  if (!support::WaitUntil(opened, std::chrono::seconds(30))) throw std::runtime_error("the setup window did not open");
  // Before the count starts, while the program's timers are still off.
  if (clock == Clock::DeliveredTicksOnly) realTimersSilenced_.emplace(setup_);
}

HWND RunningProgram::StatusWindow() const { return support::FindStatusWindow(process_.Id()); }

HWND RunningProgram::IntervalBox() const { return support::ChildOfClass(setup_, L"Edit"); }

void RunningProgram::StartCount(const std::wstring& interval) {
  SendMessageW(IntervalBox(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(interval.c_str()));
  // Posted, so the test does not wait inside the click's handler. The interval text was set
  // synchronously before it.
  PostMessageW(support::ChildWithText(setup_, L"&Set Timer and start backup"), BM_CLICK, 0, 0);
  // Looks up the status window afresh on each poll, as it may not exist until the click has been
  // handled.
  if (!support::WaitUntil([&] { return StatusWindow() && IsWindowVisible(StatusWindow()); })) {
    throw std::runtime_error("the status window did not show");
  }
}

HWND RunningProgram::CountdownLabel() const {
  // Second in the status window's stacking order, below the stop button.
  const auto children = support::Children(StatusWindow());
  // Null when there are fewer than two children, and Countdown passes that null on to WindowText.
  return children.size() > 1 ? children[1] : nullptr;
}

std::wstring RunningProgram::Countdown() const { return support::WindowText(CountdownLabel()); }

// Every tick goes to the setup window, which owns both timers.
void RunningProgram::TickSecond() const { support::DeliverTick(setup_, support::kSecondTimerId); }
void RunningProgram::TickMinute() const { support::DeliverTick(setup_, support::kMinuteTimerId); }
void RunningProgram::TickSecondWithoutWaiting() const { support::DeliverTickWithoutWaiting(setup_, support::kSecondTimerId); }
void RunningProgram::TickMinuteWithoutWaiting() const { support::DeliverTickWithoutWaiting(setup_, support::kMinuteTimerId); }
