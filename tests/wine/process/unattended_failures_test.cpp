// A week with SolidWorks closed and nobody at the desk: every save fails and nobody answers. The
// program lives, tries every interval's save, keeps one report open at most, does not grow, and
// tells the truth about all the failures once somebody is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <windows.h>

#include "support/footprint.h"
#include "support/journal_reading.h"
#include "support/message_boxes.h"
#include "support/running_program.h"
#include "support/standin.h"
#include "support/time_of_day.h"

namespace {

using namespace std::chrono_literals;

constexpr int kInterval = 5;
constexpr int kDay = 24 * 60;  // minutes
constexpr int kWeek = 7 * kDay;

using support::Says;

TEST(UnattendedFailures, AWeekOfFailedSavesKeepsOneReportOpenAndTellsThemAll) {
  StandIn standIn;
  standIn.Script("fail Create 0x80004005\nmessagebox off\n");
  RunningProgram program;
  const DWORD process = program.Process().Id();
  program.StartCount(std::to_wstring(kInterval));

  std::vector<support::Footprint> days;  // what the program holds at the end of each day
  size_t mostBoxesOpen = 0;
  SYSTEMTIME firstBefore{}, firstAfter{}, lastBefore{}, lastAfter{};
  for (int minute = 1; minute <= kWeek; ++minute) {
    program.TickSecond();
    if (minute == kInterval) {
      // The first failed save opens its report, which nobody answers; every later tick is handled
      // inside that report's message loop.
      firstBefore = support::LocalNow();
      program.TickMinuteWithoutWaiting();
      ASSERT_TRUE(support::WaitForMessageBox(process, 30s)) << "the first failed save was not told";
      firstAfter = support::LocalNow();
    } else {
      if (minute == kWeek) lastBefore = support::LocalNow();
      program.TickMinute();
      if (minute == kWeek) lastAfter = support::LocalNow();
    }
    if (minute % kInterval == 0) {
      mostBoxesOpen = std::max(mostBoxesOpen, support::OpenMessageBoxes(process).size());
      ASSERT_LE(mostBoxesOpen, 1u) << "a second report opened at minute " << minute;
    }
    if (minute % kDay == 0) {
      days.push_back(support::FootprintOf(program.Process().Handle()));
    }
  }

  ASSERT_TRUE(program.Process().IsRunning());
  EXPECT_EQ(mostBoxesOpen, 1u);
  EXPECT_EQ(support::OpenMessageBoxes(process).size(), 1u);
  const auto journal = standIn.Journal();
  const size_t tries = journal::Starting(journal, "fail Server Create").size();
  EXPECT_EQ(tries, size_t{kWeek / kInterval}) << "every interval's save is tried";

  std::printf("Saves tried: %zu; host servers started: %zu; most reports open at once: %zu\n", tries,
              journal::Starting(journal, "server start").size(), mostBoxesOpen);
  for (size_t day = 0; day < days.size(); ++day) {
    std::printf("Day %zu: private bytes %zu; kernel handles %lu, windows %lu; GDI objects %lu, USER objects %lu\n",
                day + 1, static_cast<size_t>(days[day].privateBytes), days[day].handles, days[day].windows,
                days[day].gdiObjects, days[day].userObjects);
  }
  ASSERT_EQ(days.size(), 7u);
  const support::Footprint& dayOne = days.front();
  EXPECT_GT(dayOne.privateBytes, 0u) << "the program's memory must be measurable";
  EXPECT_GT(dayOne.handles, 0u) << "the program's handles must be countable";
  EXPECT_GT(dayOne.windows, 0u) << "the program's windows must be countable";
  for (size_t day = 1; day < days.size(); ++day) {
    const support::Footprint& later = days[day];
    EXPECT_LE(later.handles, dayOne.handles) << "day " << day + 1;
    EXPECT_LE(later.windows, dayOne.windows) << "day " << day + 1;
    EXPECT_LE(later.gdiObjects, dayOne.gdiObjects) << "day " << day + 1;
    EXPECT_LE(later.userObjects, dayOne.userObjects) << "day " << day + 1;
  }
  // The private bytes, judged over the seven days. At some moment, or never, Wine's RPC starts one
  // more thread for good, which commits 3 MiB of stacks at once: one day may rise by that much.
  // Memory that grows with the failures rises day after day instead.
  std::vector<long long> rises;
  for (size_t day = 1; day < days.size(); ++day) {
    rises.push_back(static_cast<long long>(days[day].privateBytes) -
                    static_cast<long long>(days[day - 1].privateBytes));
  }
  std::sort(rises.begin(), rises.end());
  long long otherRises = 0;
  for (size_t i = 0; i + 1 < rises.size(); ++i) otherRises += std::max(rises[i], 0ll);
  EXPECT_LE(rises.back(), 4ll << 20) << "no day grows by more than one more thread of Wine's";
  EXPECT_LE(otherRises, 256ll << 10) << "beyond that, the memory stays flat but for Wine's heap";

  // Somebody is back: the open report tells of the first failure, and closing it brings one more
  // report about all the others, the last of them in full.
  const auto first = support::AnswerMessageBox(process);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->title, L"Kestrova");
  EXPECT_TRUE(Says(first->text, L"Your document was not saved at ")) << first->text;
  EXPECT_TRUE(support::NamesATimeBetween(first->text, firstBefore, firstAfter)) << first->text;
  EXPECT_TRUE(Says(first->text, L"SolidWorks could not be reached")) << first->text;

  const auto rest = support::AnswerMessageBox(process);
  ASSERT_TRUE(rest) << "the failures while the first report was open were not told";
  EXPECT_EQ(rest->title, L"Kestrova");
  EXPECT_TRUE(Says(rest->text, L"While the previous report was open, from ")) << "when they began: " << rest->text;
  EXPECT_TRUE(Says(rest->text, L"2015 more saves failed.")) << rest->text;
  EXPECT_TRUE(Says(rest->text, L"Your document was not saved at ")) << rest->text;
  EXPECT_TRUE(support::NamesATimeBetween(rest->text, lastBefore, lastAfter)) << "the last one's time: " << rest->text;
  EXPECT_TRUE(Says(rest->text, L"SolidWorks could not be reached (")) << "the last one's reason: " << rest->text;
  EXPECT_TRUE(Says(rest->text, L"error 0x80004005")) << rest->text;

  program.TickSecond();
  EXPECT_EQ(support::OpenMessageBoxes(process).size(), 0u) << "everything was told";
  EXPECT_TRUE(program.Process().IsRunning());
}

}  // namespace
