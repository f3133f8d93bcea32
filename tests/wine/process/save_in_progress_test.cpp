// What the real program does with ticks and with a Stop that come while a save waits on SolidWorks.
// The stand-in holds the save's call until the test lets it go, as SolidWorks holds its caller while
// it saves a large assembly or shows a message of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include <windows.h>

#include "support/input.h"
#include "support/journal_reading.h"
#include "support/message_boxes.h"
#include "support/running_program.h"
#include "support/standin.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

// Counts to the minute of the first save of an interval of 5, ticks it, and returns once the save
// waits on the held call.
void StartTheFirstSave(RunningProgram& program, const StandIn& standIn) {
  program.StartCount(L"5");
  for (int minute = 1; minute <= 4; ++minute) program.TickMinute();
  program.TickMinuteWithoutWaiting();
  const bool held = support::WaitUntil(
      [&] { return !journal::Starting(standIn.Journal(), "hold ").empty(); }, 30s);
  ASSERT_TRUE(held) << "the save did not reach the held call";
}

// Minute ticks handled while the save waits neither save nor report, and leave the count to the
// running save: afterwards the count is that of one save.
TEST(SaveInProgress, MinuteTicksWhileASaveWaitsStartNoSecondSave) {
  StandIn standIn;
  for (const char* heldCall : {"Save", "SendMsgToUser"}) {
    SCOPED_TRACE(heldCall);
    const StandInHold hold;
    standIn.Script(kQuietPart + hold.ScriptLine(heldCall));
    RunningProgram program;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstSave(program, standIn));

    // Sent from this thread, as the system may deliver ticks that fall due during the wait; the
    // second tick is handled after the minute ticks sent before it.
    program.TickMinuteWithoutWaiting();
    program.TickMinuteWithoutWaiting();
    program.TickSecond();
    EXPECT_EQ(program.Countdown(), L"Minutes to next save: 1") << "the count moved during the save";
    EXPECT_EQ(support::OpenMessageBoxes(program.Process().Id()).size(), 0u) << "a report opened during the save";

    hold.LetGo();
    const journal::Lines journal = standIn.JournalWhenAllReleased();
    EXPECT_EQ(journal::SaveCalls(journal), 1);
    EXPECT_EQ(journal::Starting(journal, "new Application#").size(), 1u) << "a second save reached the host";
    program.TickSecond();
    EXPECT_EQ(program.Countdown(), L"Minutes to next save: 5");
    EXPECT_EQ(support::OpenMessageBoxes(program.Process().Id()).size(), 0u);

    // The next save comes a whole interval after the one that waited.
    for (int minute = 1; minute <= 4; ++minute) program.TickMinute();
    EXPECT_EQ(journal::SaveCalls(standIn.Journal()), 1);
    program.TickMinute();
    EXPECT_EQ(journal::SaveCalls(standIn.JournalWhenAllReleased()), 2);
  }
}

struct StopDuringSave {
  const char* name;
  std::string outcome;  // what the held Save does when it goes on
  std::function<void(HWND status, POINT closeBox)> stop;
};

void ClickStop(HWND status, POINT) { support::ClickOn(support::ChildWithText(status, L"&Stop Varnoke")); }

// A Stop given while the save waits, with real input, ends the program once the save returns,
// whether it saved or failed, and before any further save.
TEST(SaveInProgress, AStopGivenWhileASaveWaitsIsCarriedOut) {
  const std::string kFails = "fail Save 0x80004005 The file is read-only\n";
  const StopDuringSave stops[] = {
      {"click, the save fails", kFails, ClickStop},
      {"Space, the save fails", kFails, [](HWND status, POINT) { support::PressKey(status, VK_SPACE); }},
      {"Enter, the save fails", kFails, [](HWND status, POINT) { support::PressKey(status, VK_RETURN); }},
      {"Alt+S, the save fails", kFails, [](HWND status, POINT) { support::PressKey(status, 'S', false, false, true); }},
      {"close box, the save fails", kFails, [](HWND, POINT closeBox) { support::ClickAt(closeBox); }},
      {"Alt+F4, the save fails", kFails, [](HWND status, POINT) { support::PressKey(status, VK_F4, false, false, true); }},
      {"click, the save succeeds", "", ClickStop},
  };
  StandIn standIn;
  for (const StopDuringSave& stop : stops) {
    SCOPED_TRACE(stop.name);
    const StandInHold hold;
    standIn.Script(kQuietPart + hold.ScriptLine("Save") + stop.outcome);
    RunningProgram program;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstSave(program, standIn));
    const HWND status = program.StatusWindow();
    const auto closeBox = support::CloseBoxOf(status);
    ASSERT_TRUE(closeBox) << "the status window has no close box";

    // The input waits in the program's queue while the save waits on the host.
    stop.stop(status, *closeBox);
    hold.LetGo();
    EXPECT_EQ(program.Process().WaitForExit(20s), 0u) << "the Stop was not carried out";
    EXPECT_EQ(journal::SaveCalls(standIn.Journal()), 1);
  }
}

}  // namespace
