/*
 * Drives the setup window with keys, pasting and clicks, and checks what the interval box accepts
 * and what the start button answers. The fixture shows the shared default Form1 and pumps messages
 * before each test. Type and Press send input to the window and then pump again, so the handlers
 * have run before the box is read. ExpectStillWaiting checks that no part of the count has begun.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state.h"
#include "support/input.h"
#include "support/message_boxes.h"
#include "support/pump.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

class SetupWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    ASSERT_TRUE(support::PumpUntilHandled());
  }

  std::wstring Box() { return form.Text1.Text(); }

  void Type(const std::wstring& characters) {
    support::TypeCharacters(form.hwnd(), characters);
    ASSERT_TRUE(support::PumpUntilHandled());
  }

  void Press(WORD key, bool shift = false, bool control = false, bool alt = false) {
    support::PressKey(form.hwnd(), key, shift, control, alt);
    ASSERT_TRUE(support::PumpUntilHandled());
  }

  // Nothing of the count has started.
  void ExpectStillWaiting() {
    EXPECT_TRUE(form.IsVisible());
    EXPECT_FALSE(Form2::IsLoadedNow());
    EXPECT_TRUE(TimersDisabled());
    // A started count sets `times` to 1, so 0 shows that the start button never got past its
    // checks.
    EXPECT_EQ(form.times, 0.0);
  }

  Form1& form = Form1::Default();
};

TEST_F(SetupWindow, OpensEmptyWithTheFocusInTheBox) {
  EXPECT_EQ(Box(), L"");
  EXPECT_EQ(GetFocus(), form.Text1.hwnd());
  EXPECT_EQ(GetWindowLongW(form.Text1.hwnd(), GWL_STYLE) & ES_CENTER, ES_CENTER);
  ExpectStillWaiting();
}

// Only the box and the button take the focus, so Tab and Shift+Tab each move to the other one.
TEST_F(SetupWindow, TabMovesBetweenTheBoxAndTheButtonOnly) {
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), form.Command1.hwnd());
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), form.Text1.hwnd());
  Press(VK_TAB, /*shift=*/true);
  EXPECT_EQ(GetFocus(), form.Command1.hwnd());
}

TEST_F(SetupWindow, TheBoxTakesTwoDigitsAndNothingElse) {
  Type(L"a ., -+xZ");
  EXPECT_EQ(Box(), L"");
  Type(L"15");
  EXPECT_EQ(Box(), L"15");
  Type(L"7");
  EXPECT_EQ(Box(), L"15") << "a third digit is refused";

  Press(VK_BACK);
  EXPECT_EQ(Box(), L"15") << "Backspace types a character code and is swallowed";
  Press(VK_HOME);
  Press(VK_DELETE);
  EXPECT_EQ(Box(), L"5") << "Delete types no character and works";
  Press(VK_RETURN);
  Press(VK_ESCAPE);
  EXPECT_EQ(Box(), L"5");
  ExpectStillWaiting();  // Enter does not choose the start button

  // Home and then Shift+End select the single digit, so the next digit tests replacement and not
  // the two-digit limit.
  Press(VK_HOME, /*shift=*/false);
  Press(VK_END, /*shift=*/true);
  Type(L"3");
  EXPECT_EQ(Box(), L"3") << "a digit typed over a selection replaces it";
}

TEST_F(SetupWindow, PastingWorksOnlyWithoutACharacterCode) {
  support::PutOnClipboard(form.hwnd(), L"ab9");
  Press('V', false, /*control=*/true);
  EXPECT_EQ(Box(), L"") << "Ctrl+V types code 22, which is swallowed";
  Press(VK_INSERT, /*shift=*/true);
  EXPECT_EQ(Box(), L"ab") << "Shift+Insert pastes unfiltered, cut to two characters";

  // What was pasted is no number: the start button says so and nothing starts.
  support::MessageBoxAnswerer answer;
  support::ClickOn(form.Command1.hwnd());
  // The box is modal inside the click handler, which runs as this thread handles the click.
  ASSERT_TRUE(support::PumpUntil([&] { return answer.Answered(); }, 20s));
  const auto seen = answer.Seen();
  ASSERT_TRUE(seen) << "no message box for the pasted text";
  EXPECT_EQ(seen->title, L"Kestrova");
  EXPECT_EQ(seen->text, L"Please use a number between 5 and 60...");
  EXPECT_EQ(seen->buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_EQ(Box(), L"ab") << "the box keeps its text";
  ExpectStillWaiting();
}

struct Rejection {
  std::wstring box;
  std::wstring prompt;
};

TEST_F(SetupWindow, TheStartButtonRejectsEmptyAndOutOfRangeIntervals) {
  const std::wstring empty = L"Please type the time-interval...";
  const std::wstring range = L"Please use a number between 5 and 60...";
  // Only the empty box gets its own prompt. Anything else outside 5 to 60, including text that is
  // no number and a lone space, gets the range prompt.
  const Rejection cases[] = {
      {L"", empty},    {L"0", range},  {L"00", range}, {L"4", range},  {L"04", range},
      {L"61", range},  {L"99", range}, {L"-5", range}, {L"ab", range}, {L" ", range},
  };
  for (const auto& c : cases) {
    SetWindowTextW(form.Text1.hwnd(), c.box.c_str());  // as pasted: no key filter
    support::MessageBoxAnswerer answer;
    // SendMessageW runs the click handler on this thread, and the handler's modal box returns only
    // once it is closed, so Seen can be read at once.
    SendMessageW(form.Command1.hwnd(), BM_CLICK, 0, 0);
    const auto seen = answer.Seen();
    ASSERT_TRUE(seen) << "no message box for \"" << std::string(c.box.begin(), c.box.end()) << "\"";
    EXPECT_EQ(seen->title, L"Kestrova");
    EXPECT_EQ(seen->text, c.prompt);
    EXPECT_EQ(seen->buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(Box(), c.box) << "the box keeps its text";
    ExpectStillWaiting();
  }
}

TEST_F(SetupWindow, AltSChoosesTheStartButtonFromTheBox) {
  ASSERT_EQ(GetFocus(), form.Text1.hwnd());
  support::MessageBoxAnswerer answer;
  // Alt+S works through the mnemonic in the button's caption, "&Set Timer and start backup", while
  // the focus stays in the box.
  support::PressKey(form.hwnd(), 'S', false, false, /*alt=*/true);
  // The box is modal inside the click handler, which runs as this thread handles the key.
  ASSERT_TRUE(support::PumpUntil([&] { return answer.Answered(); }, 20s));
  const auto seen = answer.Seen();
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->text, L"Please type the time-interval...");
}

}  // namespace
