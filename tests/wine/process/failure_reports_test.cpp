// How the real program tells the user of a save that failed, or of a message that SolidWorks
// could not show, while the user works in another program.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <windows.h>

#include "support/another_program.h"
#include "support/journal_reading.h"
#include "support/input.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "support/running_program.h"
#include "support/standin.h"
#include "support/time_of_day.h"

namespace {

using namespace std::chrono_literals;

using support::Says;

class FailureReports : public testing::Test {
 protected:
  // Ticks up to the minute before the first save of an interval of 5.
  void CountToTheMinuteBeforeTheSave() {
    program.StartCount(L"5");
    for (int minute = 1; minute <= 4; ++minute) program.TickMinute();
  }

  StandIn standIn;
  RunningProgram program;
};

TEST_F(FailureReports, AFailedSaveIsToldOverTheStatusWindowAndOnTopOfOtherPrograms) {
  standIn.Script(kQuietPart + "fail Save 0x80004005 The file is read-only\n");
  CountToTheMinuteBeforeTheSave();
  support::AnotherProgramInFront other;
  program.TickMinuteWithoutWaiting();
  const auto standing = support::ReadOpenMessageBox(program.Process().Id(), 15s);
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->owner, program.StatusWindow());
  EXPECT_TRUE(standing->ownerDisabled);
  EXPECT_TRUE(standing->topMost);
  ASSERT_TRUE(support::AnswerMessageBox(program.Process().Id()));
}

// The user types in another program when a save fails. The report comes up on top and takes the
// keyboard, and the user's next Enter, meant for that program, closes it unread; the keys after it
// go to that program again, never to the status window's stop button.
TEST_F(FailureReports, KeysTypedForAnotherProgramGoBackToItAndNeverStopTheProgram) {
  standIn.Script(kQuietPart + "fail Save 0x80004005 The file is read-only\n");
  CountToTheMinuteBeforeTheSave();
  const support::AnotherProgramInFront editor;
  program.TickMinuteWithoutWaiting();
  HWND report = nullptr;
  ASSERT_TRUE(support::PumpUntil([&] {
    const auto boxes = support::OpenMessageBoxes(program.Process().Id());
    return !boxes.empty() && GetForegroundWindow() == (report = boxes.front());
  }, 15s)) << "the report did not take the keyboard, as it does under Wine";

  support::PressKeyWhereTheKeyboardIs(VK_RETURN);
  ASSERT_TRUE(support::PumpUntil([&] { return !IsWindow(report); })) << "the Enter did not close the report";
  EXPECT_TRUE(support::PumpUntil([&] { return GetForegroundWindow() == editor.Window(); }))
      << "the other program did not get the keyboard back";
  support::PressKeyWhereTheKeyboardIs(VK_RETURN);
  support::PressKeyWhereTheKeyboardIs(VK_RETURN);
  EXPECT_TRUE(support::PumpUntil([&] { return editor.Typed() == L"\r\n\r\n"; }))
      << "the keys did not reach the other program";
  EXPECT_TRUE(program.Process().IsRunning()) << "keys meant for another program stopped the program";
}

TEST_F(FailureReports, ASaveWhoseMessageAloneFailedIsToldAsSaved) {
  standIn.Script(kQuietPart + "fail SendMsgToUser 0x80004005 No window for messages\n");
  CountToTheMinuteBeforeTheSave();
  const SYSTEMTIME before = support::LocalNow();
  program.TickMinuteWithoutWaiting();
  const auto box = support::AnswerMessageBox(program.Process().Id(), 15s);
  const SYSTEMTIME after = support::LocalNow();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->title, L"Kestrova");
  EXPECT_TRUE(Says(box->text, L"Your document was saved at ")) << box->text;
  EXPECT_TRUE(Says(box->text, L"SolidWorks could not show its message about the save")) << box->text;
  EXPECT_TRUE(Says(box->text, L"No window for messages; error 0x80004005")) << "the reason: " << box->text;
  EXPECT_TRUE(support::NamesATimeBetween(box->text, before, after)) << box->text;
  EXPECT_FALSE(Says(box->text, L"not saved")) << box->text;
  EXPECT_FALSE(Says(box->text, L"tries again")) << box->text;
  EXPECT_EQ(journal::SaveCalls(standIn.JournalWhenAllReleased()), 1);
  EXPECT_TRUE(program.Process().IsRunning());
}

// A host busy at every call for a few seconds each: a whole save waits on it for about ten seconds
// at most, not ten seconds for each call.
TEST_F(FailureReports, ASaveAgainstABusyHostEndsWithinItsDeadline) {
  std::string busyEverywhere = kQuietPart;
  for (const char* member : {"Create", "ActiveDoc", "GetType", "Save", "SendMsgToUser"}) {
    busyEverywhere += std::string("busy ") + member + " 40\n";  // 40 answers 100 ms apart: 4 s or more
  }
  standIn.Script(busyEverywhere);
  CountToTheMinuteBeforeTheSave();
  const auto tick = std::chrono::steady_clock::now();
  program.TickMinuteWithoutWaiting();
  ASSERT_TRUE(support::WaitForMessageBox(program.Process().Id(), 40s)) << "the save was not told as failed";
  const auto took = std::chrono::steady_clock::now() - tick;
  std::printf("From the tick to the report: %lld ms\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  EXPECT_GE(took, 10s) << "the save gave up before its limit";
  // About 10.5 s here; the bound leaves room for a loaded machine. The exact check is the number of
  // tries: a busy answer at most every 100 ms of the 10 s, and the first answer of each call.
  EXPECT_LT(took, 30s) << "the save waited on the busy host far beyond its limit";
  const auto box = support::AnswerMessageBox(program.Process().Id());
  ASSERT_TRUE(box);
  EXPECT_TRUE(Says(box->text, L"Your document was not saved at ")) << box->text;
  EXPECT_TRUE(Says(box->text, L"SolidWorks was still busy after 10 s")) << box->text;
  EXPECT_TRUE(program.Process().IsRunning());
  const journal::Lines journal = standIn.JournalWhenAllReleased();
  EXPECT_LE(journal::Starting(journal, "busy ").size(), 100u + 5u) << "the save tried again beyond its limit";
  EXPECT_EQ(journal::Starting(journal::Calls(journal), "SendMsgToUser("), journal::Lines{});
}

}  // namespace
