#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>

#include "support/journal_reading.h"
#include "support/message_boxes.h"
#include "support/footprint.h"
#include "support/running_program.h"
#include "support/standin.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

// The host's messages that say the text, from its journal.
int Messages(const journal::Lines& lines, const std::string& text) {
  const auto calls = journal::Calls(lines);
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
    return call.rfind("SendMsgToUser(", 0) == 0 && call.find(text) != std::string::npos;
  }));
}

std::wstring CountdownFor(int minutesLeft) { return L"Minutes to next save: " + std::to_wstring(minutesLeft); }

class Counting : public testing::Test {
 protected:
  void SetUp() override { standIn.Script(kQuietPart); }

  StandIn standIn;
  RunningProgram program;
};

TEST_F(Counting, FiveMinutesCountDownAndSaveAtTheFifthAndTenthMinute) {
  program.StartCount(L"5");
  std::vector<std::wstring> shown;
  std::vector<int> savesAfterMinute;
  for (int minute = 1; minute <= 10; ++minute) {
    program.TickSecond();
    shown.push_back(program.Countdown());
    program.TickMinute();
    savesAfterMinute.push_back(journal::SaveCalls(standIn.Journal()));
  }
  EXPECT_EQ(shown, (std::vector<std::wstring>{CountdownFor(5), CountdownFor(4), CountdownFor(3), CountdownFor(2),
                                               CountdownFor(1), CountdownFor(5), CountdownFor(4), CountdownFor(3),
                                               CountdownFor(2), CountdownFor(1)}));
  EXPECT_EQ(savesAfterMinute, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
  const auto lines = standIn.JournalWhenAllReleased();
  EXPECT_EQ(Messages(lines, "Kestrova has just Varnoked your Part..."), 2);
  EXPECT_TRUE(journal::Unreleased(lines).empty());
}

TEST_F(Counting, SixtyMinutesSaveFirstAtTheSixtiethMinute) {
  program.StartCount(L"60");
  for (int minute = 1; minute < 60; ++minute) program.TickMinute();
  program.TickSecond();
  EXPECT_EQ(program.Countdown(), CountdownFor(1));
  EXPECT_EQ(journal::SaveCalls(standIn.Journal()), 0);
  program.TickMinute();
  EXPECT_EQ(journal::SaveCalls(standIn.Journal()), 1);
  program.TickSecond();
  EXPECT_EQ(program.Countdown(), CountdownFor(60));
}

// A second tick and a minute tick that fall due together may come in either order.
TEST_F(Counting, CoincidingTicksSaveAlikeInEitherOrder) {
  program.StartCount(L"5");
  std::vector<int> saves;
  for (int minute = 1; minute <= 10; ++minute) {
    // Odd minutes: the second tick first, which still shows the old number.
    if (minute % 2) {
      program.TickSecond();
      program.TickMinute();
    } else {
      program.TickMinute();
      program.TickSecond();
    }
    saves.push_back(journal::SaveCalls(standIn.Journal()));
  }
  EXPECT_EQ(saves, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(program.Countdown(), CountdownFor(5)) << "the tenth minute's second tick came after the save";
}

TEST_F(Counting, NoActiveDocumentIsReportedThroughTheHost) {
  standIn.Script("document none\nmessagebox off\n");
  program.StartCount(L"5");
  for (int minute = 1; minute <= 5; ++minute) program.TickMinute();
  const auto lines = standIn.JournalWhenAllReleased();
  EXPECT_EQ(journal::SaveCalls(lines), 0);
  EXPECT_EQ(Messages(lines, "No active document! No File saved!"), 1);
  EXPECT_TRUE(support::OpenMessageBoxes(program.Process().Id()).empty()) << "nothing failed";
}

// A save that fails is told to the user, counts as that interval's save, and the program goes on.
struct Failure {
  const char* name;
  std::string script;
  const wchar_t* told;
};

TEST_F(Counting, AFailedSaveIsToldAndTheNextIntervalSavesAgain) {
  const Failure failures[] = {
      {"ActiveDoc fails", "fail ActiveDoc 0x80004005 SolidWorks is shutting down\n", L"not saved"},
      {"GetType fails", "fail GetType 0x80004005\n", L"not saved"},
      {"Save fails", "fail Save 0x80004005 The file is read-only\n", L"not saved"},
      {"SendMsgToUser fails", "fail SendMsgToUser 0x80004005\n", L"was saved"},
      {"the host crashes in Save", "crash Save\n", L"not saved"},
  };
  program.StartCount(L"5");
  for (const Failure& failure : failures) {
    standIn.Script(kQuietPart + failure.script);
    for (int minute = 1; minute <= 4; ++minute) program.TickMinute();
    program.TickMinuteWithoutWaiting();  // the fifth, which fails and tells
    const auto box = support::AnswerMessageBox(program.Process().Id(), 15s);
    ASSERT_TRUE(box) << failure.name;
    EXPECT_EQ(box->title, L"Kestrova") << failure.name;
    EXPECT_NE(box->text.find(failure.told), std::wstring::npos) << failure.name;
    EXPECT_TRUE(program.Process().IsRunning()) << failure.name;
  }

  // The host is well again: the next interval saves.
  standIn.Script(kQuietPart);
  program.TickSecond();
  EXPECT_EQ(program.Countdown(), CountdownFor(5)) << "the failed save counted as the interval's save";
  for (int minute = 1; minute <= 5; ++minute) program.TickMinute();
  const auto lines = standIn.JournalWhenAllReleased();
  EXPECT_EQ(journal::SaveCalls(lines), 1);
  EXPECT_EQ(Messages(lines, "Kestrova has just Varnoked your Part..."), 1);
  EXPECT_TRUE(support::OpenMessageBoxes(program.Process().Id()).empty());
}

TEST_F(Counting, WithNoHostRegisteredTheSaveFailsAndTheCountGoesOn) {
  program.StartCount(L"5");
  {
    StandInUnregistered noHost;
    for (int minute = 1; minute <= 4; ++minute) program.TickMinute();
    program.TickMinuteWithoutWaiting();
    const auto box = support::AnswerMessageBox(program.Process().Id(), 15s);
    ASSERT_TRUE(box);
    EXPECT_NE(box->text.find(L"not saved"), std::wstring::npos);
  }
  for (int minute = 1; minute <= 5; ++minute) program.TickMinute();
  EXPECT_EQ(journal::SaveCalls(standIn.JournalWhenAllReleased()), 1);
}

TEST_F(Counting, TicksGoOnWhileAFailedSaveIsBeingTold) {
  standIn.Script(kQuietPart + "fail Save 0x80004005\n");
  program.StartCount(L"5");
  for (int minute = 1; minute <= 4; ++minute) program.TickMinute();
  program.TickMinuteWithoutWaiting();  // the fifth, which fails and tells
  ASSERT_TRUE(support::WaitForMessageBox(program.Process().Id(), 15s));
  program.TickMinute();
  program.TickSecond();
  EXPECT_EQ(program.Countdown(), CountdownFor(4)) << "the count went on behind the box";
  ASSERT_TRUE(support::AnswerMessageBox(program.Process().Id()));
}

// A whole day of ticks at one interval.
struct Day {
  int interval;
  // A day at 5 minutes gets all 86,400 second ticks; a day at 7 gets one a minute, enough to read
  // each minute's countdown. A second tick only writes the countdown and changes nothing that
  // saves, so more of them at 7 would check nothing the day at 5 does not.
  int secondTicksPerMinute;
};

// What the program holds after every third simulated hour: from the third on, the first saves
// have set up COM's machinery, once.
struct Sample {
  int hour;
  support::Footprint footprint;
};

std::string Trend(const std::vector<Sample>& samples) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(3);
  for (const Sample& sample : samples) {
    text << "\n  after hour " << sample.hour << ": " << sample.footprint.privateBytes / 1048576.0 << " MiB, "
         << sample.footprint.threads << " threads, " << sample.footprint.handles << " handles, "
         << sample.footprint.windows << " windows";
  }
  return text.str();
}

// Judged across the day's samples, not by one difference between two of them.
void ExpectNothingGrows(const std::vector<Sample>& samples) {
  const support::Footprint& first = samples.front().footprint;
  const support::Footprint& last = samples.back().footprint;
  EXPECT_GT(first.privateBytes, 0u) << "the program's memory must be measurable";
  EXPECT_GT(first.threads, 0u) << "the program's threads must be countable";
  EXPECT_GT(first.windows, 0u) << "the program's windows must be countable";
  // Wine's RPC runtime starts its worker threads when it needs them: in the first save as a rule,
  // now and then hours later (once after the eighth hour of a slow run). One more is allowed; a
  // thread a save or an hour is not.
  EXPECT_LE(last.threads, first.threads + 1) << Trend(samples);
  // Private bytes have stayed the same to the byte from the third hour on. The room, 128 KiB in
  // all, is two of the heap's 64 KiB commits; a kilobyte left behind by each save, or two bytes
  // by each second tick, would take more. A span in which a thread was started is left out: under
  // Wine a new thread commits its whole stack at once.
  SIZE_T grown = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    const support::Footprint& before = samples[i - 1].footprint;
    const support::Footprint& after = samples[i].footprint;
    if (after.threads == before.threads && after.privateBytes > before.privateBytes) {
      grown += after.privateBytes - before.privateBytes;
    }
  }
  EXPECT_LE(grown, 128u * 1024) << Trend(samples);
  EXPECT_LE(last.handles, first.handles) << Trend(samples);
  EXPECT_LE(last.windows, first.windows) << Trend(samples);
  // Counted on Windows; Wine counts none and answers 0.
  EXPECT_LE(last.gdiObjects, first.gdiObjects);
  EXPECT_LE(last.userObjects, first.userObjects);
}

// A whole day of ticks: the saves come exactly once per interval, every minute shows its countdown,
// every host object is released and nothing of the program grows.
TEST_F(Counting, ADayOfTicksSavesOncePerIntervalAndStaysTheSameSize) {
  for (const Day& d : {Day{5, 60}, Day{7, 1}}) {
    SCOPED_TRACE("interval " + std::to_string(d.interval));
    RunningProgram day;
    standIn.Script(kQuietPart);
    day.StartCount(std::to_wstring(d.interval));
    const HWND countdown = day.CountdownLabel();  // found once: finding it costs more than a tick
    std::vector<Sample> samples;
    int wrongCountdowns = 0;
    std::wstring firstWrong;
    for (int minute = 1; minute <= 24 * 60; ++minute) {
      // Sent without waiting for each: the minute tick after them returns once they are all
      // handled, as a thread handles what is sent to it in order. No tick comes during a save.
      for (int second = 0; second < d.secondTicksPerMinute; ++second) day.TickSecondWithoutWaiting();
      day.TickMinute();
      // The minute tick writes nothing: the label shows what the minute's second ticks wrote.
      const std::wstring expected = CountdownFor(d.interval - (minute - 1) % d.interval);
      if (const std::wstring shown = support::WindowText(countdown); shown != expected && ++wrongCountdowns == 1) {
        firstWrong = L"minute " + std::to_wstring(minute) + L" showed \"" + shown + L"\"";
      }
      if (minute % 180 == 0) samples.push_back({minute / 60, support::FootprintOf(day.Process().Handle())});
    }
    EXPECT_EQ(wrongCountdowns, 0) << std::string(firstWrong.begin(), firstWrong.end());
    const auto lines = standIn.JournalWhenAllReleased();
    EXPECT_EQ(journal::SaveCalls(lines), 1440 / d.interval);
    EXPECT_EQ(Messages(lines, "Kestrova has just Varnoked your Part..."), 1440 / d.interval);
    EXPECT_TRUE(journal::Unreleased(lines).empty());
    ExpectNothingGrows(samples);
  }
}

}  // namespace
