/*
 * Checks the minute counter's functions by running them as the timers do, minute by minute. Also
 * tests the countdown text and the refusal of non-finite values.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "schedule/minute_counter.h"

namespace {

using namespace schedule;

// Runs the counter as the two timers do: `times` starts at 1, every minute a save is made when
// due (and the counter goes back to 0), then the counter moves on by one.
struct Timeline {
  std::vector<double> countdown;  // the number the label shows during each minute
  std::vector<int> savesAtMinute;
};

// Each minute first records the label's number, then saves when a save is due. Resetting to 0
// before NextMinute makes the minute after a save 1 again. For an interval of 5: times 1 shows 5,
// times 5 shows 1 and saves, and the next minute shows 5.
Timeline RunMinutes(double interval, int minutes) {
  Timeline timeline;
  double times = 1.0;
  for (int minute = 1; minute <= minutes; ++minute) {
    timeline.countdown.push_back(MinutesLeft(interval, times));
    if (SaveIsDue(interval, times)) {
      timeline.savesAtMinute.push_back(minute);
      times = 0.0;
    }
    times = NextMinute(times);
  }
  return timeline;
}

TEST(MinuteCounter, FiveMinutesCountDownAndSaveEveryFifthMinute) {
  const Timeline t = RunMinutes(5.0, 12);
  EXPECT_EQ(t.countdown, (std::vector<double>{5, 4, 3, 2, 1, 5, 4, 3, 2, 1, 5, 4}));
  EXPECT_EQ(t.savesAtMinute, (std::vector<int>{5, 10}));
}

// 121 minutes reach the second save at minute 120. countdown[59] is minute 60, showing 1, and
// countdown[60] starts over at 60.
TEST(MinuteCounter, SixtyMinutesSaveFirstAtTheSixtiethMinute) {
  const Timeline t = RunMinutes(60.0, 121);
  EXPECT_EQ(t.savesAtMinute, (std::vector<int>{60, 120}));
  EXPECT_EQ(t.countdown.front(), 60.0);
  EXPECT_EQ(t.countdown[59], 1.0);
  EXPECT_EQ(t.countdown[60], 60.0);
}

TEST(MinuteCounter, ADayAtEveryIntervalSavesOncePerIntervalAndNeverShowsOutOfRange) {
  for (int interval = 5; interval <= 60; ++interval) {
    const Timeline t = RunMinutes(interval, 1440);
    // Saves fall at each multiple of the interval. For an interval of 7 they run from minute 7 to
    // minute 1435, 205 saves in all.
    EXPECT_EQ(static_cast<int>(t.savesAtMinute.size()), 1440 / interval) << "interval " << interval;
    for (double shown : t.countdown) {
      ASSERT_GE(shown, 1.0);
      ASSERT_LE(shown, interval);
    }
  }
}

TEST(MinuteCounter, ACounterPastTheIntervalSavesAtOnce) {
  EXPECT_TRUE(SaveIsDue(5.0, 5.0));
  EXPECT_TRUE(SaveIsDue(5.0, 9.0));
  EXPECT_FALSE(SaveIsDue(5.0, 4.0));
}

TEST(MinuteCounter, CountdownText) {
  // Minutes left are interval minus times plus 1, so minute 60 of 60 shows 1.
  EXPECT_EQ(CountdownText(5.0, 1.0), L"Minutes to next save: 5");
  EXPECT_EQ(CountdownText(60.0, 60.0), L"Minutes to next save: 1");
  EXPECT_EQ(CountdownText(5.0, 3.0), L"Minutes to next save: 3");
}

TEST(MinuteCounter, ANonFiniteResultIsAFailure) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(MinutesLeft(inf, inf), std::domain_error);
  EXPECT_THROW(MinutesLeft(nan, 1.0), std::domain_error);
  // max * 2 overflows to infinity, so this is the infinite input.
  EXPECT_THROW(NextMinute(std::numeric_limits<double>::max() * 2), std::domain_error);
  EXPECT_THROW(NextMinute(nan), std::domain_error);
}

}  // namespace
