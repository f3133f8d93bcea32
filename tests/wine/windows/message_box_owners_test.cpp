// The setup window's rejection box belongs to the setup window, whichever window is active when
// the start button is chosen, and keeps it disabled while it is open.
#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "state.h"
#include "support/another_program.h"
#include "support/message_boxes.h"
#include "support/pump.h"

namespace {

struct ActiveWindow {
  const char* name;
  std::function<void(HWND setup, HWND other)> activate;
};

TEST(MessageBoxOwners, ARejectionBoxIsOwnedByTheSetupWindowAndDisablesIt) {
  Form1& form = Form1::Default();
  form.Show();
  const support::AnotherProgramInFront other;
  ASSERT_TRUE(other.Window());
  const ActiveWindow cases[] = {
      {"the setup window is active", [](HWND setup, HWND) { SetForegroundWindow(setup); }},
      {"another window is active", [](HWND, HWND another) { SetForegroundWindow(another); }},
  };
  for (const ActiveWindow& active : cases) {
    active.activate(form.hwnd(), other.Window());
    support::PumpUntilHandled();
    SetWindowTextW(form.Text1.hwnd(), L"");
    auto reading = std::async(std::launch::async, [] {
      auto standing = support::ReadOpenMessageBox(GetCurrentProcessId());
      support::AnswerMessageBox(GetCurrentProcessId());
      return standing;
    });
    // Returns once the box is closed: the box is modal inside the click handler.
    SendMessageW(form.Command1.hwnd(), BM_CLICK, 0, 0);
    const auto standing = reading.get();
    ASSERT_TRUE(standing) << active.name;
    EXPECT_EQ(standing->owner, form.hwnd()) << active.name;
    EXPECT_TRUE(standing->ownerDisabled) << active.name;
    EXPECT_TRUE(IsWindowEnabled(form.hwnd())) << active.name << ": enabled again once the box is closed";
    EXPECT_TRUE(IsWindowEnabled(other.Window())) << active.name << ": no other window was disabled";
    EXPECT_TRUE(TimersDisabled()) << active.name;
  }
}

}  // namespace
