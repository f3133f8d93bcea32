#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/running_program.h"
#include "support/input.h"
#include "support/message_boxes.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

struct Way {
  const char* name;
  std::function<void(HWND window)> act;
};

void PostClose(HWND window) { PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0); }
void PressAltF4(HWND window) { support::PressKey(window, VK_F4, false, false, true); }

TEST(Lifecycle, ClosingTheSetupWindowEndsTheProgram) {
  for (const Way& way : {Way{"close command", PostClose}, Way{"Alt+F4", PressAltF4}}) {
    RunningProgram program;
    support::TypeCharacters(program.SetupWindow(), L"12");
    way.act(program.SetupWindow());
    EXPECT_EQ(program.Process().WaitForExit(5s), 0u) << way.name;
  }
}

TEST(Lifecycle, TheStopButtonEndsTheProgram) {
  const Way ways[] = {
      {"click", [](HWND status) { PostMessageW(support::ChildWithText(status, L"&Stop Varnoke"), BM_CLICK, 0, 0); }},
      {"Space", [](HWND status) { support::PressKey(status, VK_SPACE); }},
      {"Enter", [](HWND status) { support::PressKey(status, VK_RETURN); }},
      {"Alt+S", [](HWND status) { support::PressKey(status, 'S', false, false, true); }},
  };
  for (const Way& way : ways) {
    RunningProgram program;
    program.StartCount(L"5");
    way.act(program.StatusWindow());
    EXPECT_EQ(program.Process().WaitForExit(5s), 0u) << way.name;
  }
}

TEST(Lifecycle, EscAndTabLeaveTheStatusWindowAlone) {
  RunningProgram program;
  program.StartCount(L"5");
  const HWND status = program.StatusWindow();
  support::PressKey(status, VK_TAB);
  support::PressKey(status, VK_ESCAPE);
  EXPECT_FALSE(program.Process().WaitForExit(1s)) << "Esc must not end the program";
  EXPECT_EQ(support::FocusOfThread(status), support::ChildWithText(status, L"&Stop Varnoke"));
}

TEST(Lifecycle, ClosingTheStatusWindowEndsTheProgram) {
  for (const Way& way : {Way{"close command", PostClose}, Way{"Alt+F4", PressAltF4}}) {
    RunningProgram program;
    program.StartCount(L"5");
    way.act(program.StatusWindow());
    EXPECT_EQ(program.Process().WaitForExit(5s), 0u) << way.name;
  }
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
