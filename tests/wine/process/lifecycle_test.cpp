#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/input.h"
#include "support/journal_reading.h"
#include "support/message_boxes.h"
#include "support/running_program.h"
#include "support/standin.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

void PostClose(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }
void PressAltF4(HWND window) { support::PressKey(window, VK_F4, false, false, true); }
void ClickStop(HWND status) { PostMessageW(support::ChildWithText(status, L"&Stop Varnoke"), BM_CLICK, 0, 0); }

struct Ending {
  const char* name;
  // From the status window one tick before the first save, or from the setup window with a good
  // interval typed but not started.
  bool counting;
  std::function<void(HWND window)> act;
};

TEST(Lifecycle, EveryWayOfEndingEndsTheProgramAndNeverCallsTheHost) {
  const Ending endings[] = {
      {"setup window: close command", false, PostClose},
      {"setup window: Alt+F4", false, PressAltF4},
      {"stop button: click", true, ClickStop},
      {"stop button: Space", true, [](HWND status) { support::PressKey(status, VK_SPACE); }},
      {"stop button: Enter", true, [](HWND status) { support::PressKey(status, VK_RETURN); }},
      {"stop button: Alt+S", true, [](HWND status) { support::PressKey(status, 'S', false, false, true); }},
      {"status window: close command", true, PostClose},
      {"status window: Alt+F4", true, PressAltF4},
  };
  StandIn standIn;
  for (const Ending& ending : endings) {
    standIn.Script(kQuietPart);  // were the host called, it would save quietly and journal it
    RunningProgram program;
    HWND window = program.SetupWindow();
    if (ending.counting) {
      program.StartCount(L"5");
      for (int minute = 1; minute <= 4; ++minute) program.TickMinute();
      program.TickSecond();
      ASSERT_EQ(program.Countdown(), L"Minutes to next save: 1") << ending.name;
      window = program.StatusWindow();
    } else {
      support::TypeCharacters(window, L"12");
      ASSERT_TRUE(support::WaitUntil([&] { return support::WindowText(program.IntervalBox()) == L"12"; }))
          << ending.name;
    }
    ending.act(window);
    EXPECT_EQ(program.Process().WaitForExit(10s), 0u) << ending.name;
    // The host made nothing: the program never called it.
    EXPECT_EQ(journal::Starting(standIn.Journal(), "new "), journal::Lines{}) << ending.name << ": the host was called";
  }
}

TEST(Lifecycle, EscAndTabLeaveTheStatusWindowAlone) {
  RunningProgram program;
  program.StartCount(L"5");
  const HWND status = program.StatusWindow();
  const HWND stop = support::ChildWithText(status, L"&Stop Varnoke");
  support::PressKey(status, VK_TAB);
  support::PressKey(status, VK_ESCAPE);
  // Input is handled in order, and Space held down shows the button with the focus pushed without
  // clicking it: once the stop button shows pushed, Tab and Esc have been handled, and they left the
  // focus on it. (A mouse press would put the focus on the button itself.)
  support::SendKey(VK_SPACE, false);
  const auto pushed = [&] {
    DWORD_PTR state = 0;
    return SendMessageTimeoutW(stop, BM_GETSTATE, 0, 0, SMTO_BLOCK, 10000, &state) && (state & BST_PUSHED) != 0;
  };
  support::WaitUntil([&] { return pushed() || !program.Process().IsRunning(); });
  const bool handled = pushed();
  const bool running = program.Process().IsRunning();
  const bool shown = IsWindowVisible(status);
  const HWND focus = support::FocusOfThread(status);
  // Let go of Space in any case, so that no key stays down for the tests after this one; it
  // completes a press of the stop button, which ends the program.
  support::SendKey(VK_SPACE, true);
  ASSERT_TRUE(running) << "Esc must not end the program";
  ASSERT_TRUE(handled) << "the stop button never showed pushed: the keys were not handled, or the focus left it";
  EXPECT_TRUE(shown) << "Esc must not hide the status window";
  EXPECT_EQ(focus, stop);
  EXPECT_EQ(program.Process().WaitForExit(10s), 0u) << "the stop button pressed with Space ends the program";
}

TEST(Lifecycle, TheFirstSecondReplacesTheStartingOneByTheCountdown) {
  RunningProgram program(RunningProgram::Clock::RealTimersToo);
  program.StartCount(L"05");
  EXPECT_EQ(program.Countdown(), L"1");
  // The one real-time check: the second timer runs by itself.
  support::WaitUntil([&] { return program.Countdown() != L"1"; });
  EXPECT_EQ(program.Countdown(), L"Minutes to next save: 5");
}

TEST(Lifecycle, ARunTimeFailureIsReportedAndEndsTheProgram) {
  RunningProgram program;
  program.StartCount(L"5");
  // The hidden box now holds no number, which no tick can count with.
  SendMessageW(program.IntervalBox(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ab"));
  program.TickSecondWithoutWaiting();
  const auto report = support::AnswerMessageBox(program.Process().Id());
  ASSERT_TRUE(report);
  EXPECT_EQ(report->title, L"Varnoke");
  EXPECT_NE(report->text.find(L"Run-time error"), std::wstring::npos);
  EXPECT_NE(report->text.find(L"no number"), std::wstring::npos);
  const auto exitCode = program.Process().WaitForExit(5s);
  ASSERT_TRUE(exitCode);
  EXPECT_NE(*exitCode, 0u);
}

}  // namespace
