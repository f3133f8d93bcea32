// How the real program tells the user of a save that failed, or of a message that SolidWorks
// could not show, while the user works in another program.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "support/journal_reading.h"
#include "support/message_box_owner.h"
#include "support/message_boxes.h"
#include "support/running_program.h"
#include "support/standin.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

const std::string kQuietPart = "document part\nmessagebox off\n";

// A window of the test's own, in the foreground, standing for SolidWorks, where the user works.
class AnotherProgramInFront {
 public:
  AnotherProgramInFront()
      : window_(CreateWindowExW(0, L"Static", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 300, 200,
                                nullptr, nullptr, nullptr, nullptr)) {
    SetForegroundWindow(window_);
  }
  ~AnotherProgramInFront() { DestroyWindow(window_); }
  AnotherProgramInFront(const AnotherProgramInFront&) = delete;
  AnotherProgramInFront& operator=(const AnotherProgramInFront&) = delete;

 private:
  HWND window_;
};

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
  AnotherProgramInFront other;
  program.TickMinuteWithoutWaiting();
  const auto standing = support::ReadOpenMessageBox(program.Process().Id(), 15s);
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->owner, program.StatusWindow());
  EXPECT_TRUE(standing->ownerDisabled);
  EXPECT_TRUE(standing->topMost);
  ASSERT_TRUE(support::AnswerMessageBox(program.Process().Id()));
}

}  // namespace
