#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "support/running_program.h"
#include "support/wait.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The one test that lets the program's own timers run for a real minute. Every other test delivers
// the ticks itself, so none of them sees the period, the id or the window the minute timer is
// armed with; here a minute timer armed wrongly in any of them moves the countdown at the wrong time
// or never.
//
// Sixty minutes, so that a save stays sixty minute ticks away: the program is ended at the latest
// 90 s after the start, or as soon as the countdown shows a minute counted too early, or after 30 s
// without it, so that it never reaches the host even with the minute's work done every second. The
// test needs no stand-in.
TEST(MinuteTimer, TheFirstMinuteCountsAMinuteAfterTheStart) {
  std::optional<Clock::duration> minuteAt;
  std::wstring afterTheMinute;
  {
    RunningProgram program(RunningProgram::Clock::RealTimersToo);
    // Taken before the click that arms the timers: the first minute tick cannot come earlier than a
    // minute after this.
    const auto started = Clock::now();
    program.StartCount(L"60");
    // The one-second ticks write the countdown, so it shows the minute's tick at the next second.
    ASSERT_TRUE(support::WaitUntil([&] { return program.Countdown().starts_with(L"Minutes to next save: "); }, 30s))
        << "no second tick wrote the countdown";
    ASSERT_EQ(program.Countdown(), L"Minutes to next save: 60") << "a minute was counted by the first second";
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(started + 90s - Clock::now());
    if (support::WaitUntil([&] { return program.Countdown() != L"Minutes to next save: 60"; }, left, 20ms)) {
      minuteAt = Clock::now() - started;
      afterTheMinute = program.Countdown();
    }
  }  // the program ends here, before anything is checked
  ASSERT_TRUE(minuteAt) << "no minute tick within 90 s of the start";
  EXPECT_EQ(afterTheMinute, L"Minutes to next save: 59");
  // At most a little early by the two clocks' rounding; late by up to one second tick, and by
  // however long a loaded machine makes the ticks wait.
  const auto seconds = std::chrono::duration<double>(*minuteAt).count();
  std::printf("The first minute tick showed %.2f s after the start\n", seconds);
  EXPECT_GE(seconds, 59.0) << "the first minute tick came too early";
  EXPECT_LE(seconds, 90.0) << "the first minute tick came too late";
}

}  // namespace
