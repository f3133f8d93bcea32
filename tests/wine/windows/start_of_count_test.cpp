/*
 * Checks what choosing the start button does with a valid interval. StartWith shows the setup
 * form, puts the interval in its box as pasted text and clicks the button synchronously.
 * ExpectCountStarted then inspects the state right after the handler: the status form loaded,
 * shown and placed, the setup form hidden, the timers enabled and the count at 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "state.h"
#include "support/pump.h"
#include "support/windows_of.h"

namespace {

using namespace std::chrono_literals;

// Types the interval as a user would have and chooses the start button.
void StartWith(const std::wstring& interval) {
  Form1& setup = Form1::Default();
  setup.Show();
  ASSERT_TRUE(support::PumpUntilHandled());
  // SetWindowTextW skips the box's key filter, though every case here could also be typed.
  SetWindowTextW(setup.Text1.hwnd(), interval.c_str());
  SendMessageW(setup.Command1.hwnd(), BM_CLICK, 0, 0);
}

void ExpectCountStarted(const std::wstring& intervalLine) {
  // Straight after the handler, before any tick could run.
  ASSERT_TRUE(Form2::IsLoadedNow());
  Form2& status = Form2::Default();
  Form1& setup = Form1::Default();
  EXPECT_TRUE(status.IsVisible());
  EXPECT_TRUE(setup.IsLoaded());
  EXPECT_FALSE(setup.IsVisible());
  EXPECT_EQ(status.Label2.Caption(), intervalLine);
  EXPECT_EQ(status.Label3.Caption(), L"1");
  EXPECT_TRUE(TimersEnabled());
  EXPECT_EQ(setup.times, 1.0);

  // 2200 and 1600 twips from the screen's edges, at 15 twips a pixel.
  RECT outer{};
  GetWindowRect(status.hwnd(), &outer);
  // 2200 / 15 is 146.67, which rounds to 147 pixels; 1600 / 15 is 106.67, which rounds to 107.
  EXPECT_EQ(outer.left, std::lround(2200 / 15.0));
  EXPECT_EQ(outer.top, std::lround(1600 / 15.0));

  EXPECT_TRUE(support::PumpUntil([&] { return GetFocus() == status.Command1.hwnd(); }))
      << "the stop button holds the focus";
}

struct Start {
  const char* name;
  std::wstring typed;
  std::wstring intervalLine;  // the status window's second line
  friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

class StartingTheCount : public testing::TestWithParam<Start> {};

TEST_P(StartingTheCount, ShowsTheStatusWindowWithTheIntervalAsTyped) {
  StartWith(GetParam().typed);
  ExpectCountStarted(GetParam().intervalLine);
}

INSTANTIATE_TEST_SUITE_P(Intervals, StartingTheCount,
                         testing::Values(Start{"Five", L"5", L"5. Minute"}, Start{"Sixty", L"60", L"60. Minute"},
                                         Start{"LeadingZero", L"05", L"05. Minute"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartOfTheCount, LoadingTheStatusWindowAgainLeavesTheTimersEnabled) {
  StartWith(L"7");
  ASSERT_TRUE(TimersEnabled());
  // After the unload, Default loads a fresh, hidden status form that shows its designed "x.
  // Minute", yet the timers stay enabled from the start.
  Form2::Default().Unload();
  Form2::Default();  // loaded afresh, hidden
  EXPECT_TRUE(TimersEnabled());
  EXPECT_FALSE(Form2::Default().IsVisible());
  EXPECT_EQ(Form2::Default().Label2.Caption(), L"x. Minute");
}

}  // namespace
