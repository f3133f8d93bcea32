#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/pump.h"
#include "support/setup_window_timers.h"
#include "support/windows_of.h"
#include "windows/form1.h"
#include "windows/form2.h"

namespace {

// Boxes in twips as the windows are designed; the screen here has 96 DPI, 15 twips a pixel.
struct Box {
  const char* name;
  const forms::Control* control;
  int left, top, width, height;
};

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

void ExpectBoxes(const std::vector<Box>& boxes) {
  for (const Box& box : boxes) {
    const RECT r = support::BoxInParent(box.control->hwnd());
    EXPECT_EQ(r.left, Px(box.left)) << box.name;
    EXPECT_EQ(r.top, Px(box.top)) << box.name;
    EXPECT_EQ(r.right - r.left, Px(box.width)) << box.name;
    EXPECT_EQ(r.bottom - r.top, Px(box.height)) << box.name;
  }
}

void ExpectFixedFrame(HWND window, int clientWidthTwips, int clientHeightTwips) {
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, Px(clientWidthTwips));
  EXPECT_EQ(client.bottom, Px(clientHeightTwips));
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU) << "close box";
  EXPECT_FALSE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the border must not size the window";
}

// How a window is designed: its client area and caption, its controls' boxes, their stacking order
// (top first) and their texts.
struct Design {
  forms::Form* form;
  int clientWidth, clientHeight;
  std::wstring caption;
  std::vector<Box> boxes;
  std::vector<const forms::Control*> stacking;
  std::vector<std::pair<const forms::Control*, std::wstring>> texts;
};

Design SetupWindowDesign() {
  Form1& f = Form1::Default();
  return {&f,
          2955,
          3885,
          L"SolidWorks - Varnoke...",
          {{"Label1", &f.Label1, 165, 180, 1695, 255},   {"Text1", &f.Text1, 1905, 135, 375, 285},
           {"Label2", &f.Label2, 2385, 180, 1095, 255},  {"Command1", &f.Command1, 345, 570, 2235, 375},
           {"Label8", &f.Label8, 270, 990, 2475, 420},   {"Shape1", &f.Shape1, 195, 1440, 2595, 2310},
           {"Image1", &f.Image1, 240, 1500, 2445, 1290}, {"Label5", &f.Label5, 270, 2790, 2475, 300},
           {"Label6", &f.Label6, 285, 3000, 2460, 240},  {"Label7", &f.Label7, 225, 3225, 2625, 240},
           {"Label9", &f.Label9, 300, 3465, 2460, 225}},
          // The box and the button above everything drawn on the window, then the drawn controls top first.
          {&f.Text1, &f.Command1, &f.Label9, &f.Shape1, &f.Label8, &f.Label7, &f.Label6, &f.Label5, &f.Image1,
           &f.Label2, &f.Label1},
          {{&f.Label1, L"Save your work every:"},
           {&f.Label2, L"Minute"},
           {&f.Command1, L"&Set Timer and start backup"}}};
}

Design StatusWindowDesign() {
  Form2& f = Form2::Default();
  // Loading the status window starts the setup window's timers; with no interval typed, a tick
  // would end this process with a run-time error before the test is done.
  Form1::Default().StopTimers();
  return {&f,
          2955,
          4110,
          L"SolidWorks - Varnoke...",
          {{"Command1", &f.Command1, 300, 1005, 2295, 420}, {"Label3", &f.Label3, 405, 3885, 2145, 240},
           {"Label6", &f.Label6, 270, 3075, 2460, 240},     {"Image1", &f.Image1, 225, 1575, 2445, 1290},
           {"Label5", &f.Label5, 255, 2865, 2475, 300},     {"Label7", &f.Label7, 210, 3300, 2535, 240},
           {"Shape1", &f.Shape1, 180, 1515, 2595, 2310},    {"Label9", &f.Label9, 285, 3540, 2460, 225},
           {"Label2", &f.Label2, 510, 540, 1815, 345},      {"Label1", &f.Label1, 375, 60, 2085, 495}},
          {&f.Command1, &f.Label3, &f.Label6, &f.Image1, &f.Label5, &f.Label7, &f.Shape1, &f.Label9, &f.Label2,
           &f.Label1},
          {{&f.Label1, L"Kestrova is Varnoking your work every:"},
           {&f.Command1, L"&Stop Varnoke"},
           {&f.Label2, L"x. Minute"},
           {&f.Label3, L"Wait...."}}};
}

struct WindowCase {
  const char* name;
  Design (*design)();
  friend void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }
};

class WindowLayout : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowLayout, IsAsDesigned) {
  const Design design = GetParam().design();
  design.form->Show();
  ASSERT_TRUE(support::PumpUntilHandled());
  const HWND window = design.form->hwnd();
  ExpectFixedFrame(window, design.clientWidth, design.clientHeight);
  EXPECT_EQ(support::WindowText(window), design.caption);
  ExpectBoxes(design.boxes);
  std::vector<HWND> stacking;
  for (const forms::Control* control : design.stacking) stacking.push_back(control->hwnd());
  EXPECT_EQ(support::Children(window), stacking);
  for (const auto& [control, text] : design.texts) EXPECT_EQ(support::WindowText(control->hwnd()), text);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, WindowLayout,
                         testing::Values(WindowCase{"SetupWindow", SetupWindowDesign},
                                         WindowCase{"StatusWindow", StatusWindowDesign}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layout, TheSetupWindowHasASecondAndAMinuteTimer) {
  const Form1& f = Form1::Default();
  EXPECT_EQ(f.Timer1.Interval(), 1000u);
  EXPECT_EQ(f.Timer2.Interval(), 60000u);
  // The ids by which the tests deliver the ticks.
  EXPECT_EQ(f.Timer1.Id(), support::kSecondTimerId);
  EXPECT_EQ(f.Timer2.Id(), support::kMinuteTimerId);
}

// Overlapping labels: the one above covers the one below, so the upper one's pixels show there.
TEST(Layout, TheCountdownLabelIsRedAndCutAtTheBottomEdge) {
  Form2& f = Form2::Default();
  Form1::Default().StopTimers();  // as above: no interval is typed
  f.Show();
  ASSERT_TRUE(support::PumpUntilHandled());
  RECT client{};
  GetClientRect(f.hwnd(), &client);
  const RECT label = support::BoxInParent(f.Label3.hwnd());
  EXPECT_GT(label.bottom, client.bottom) << "the label reaches past the client area";

  // Draw a wide character into the label and find red pixels on screen.
  f.Label3.SetCaption(L"MMMMMMMMMMMMMMMMMMMM");
  ASSERT_TRUE(support::PumpUntil([&] { return !GetUpdateRect(f.Label3.hwnd(), nullptr, FALSE); }));
  HDC dc = GetDC(f.Label3.hwnd());
  int red = 0;
  for (int x = 0; x < label.right - label.left; ++x) {
    for (int y = 0; y < label.bottom - label.top; ++y) {
      if (GetPixel(dc, x, y) == RGB(255, 0, 0)) ++red;
    }
  }
  ReleaseDC(f.Label3.hwnd(), dc);
  EXPECT_GT(red, 20);
}

}  // namespace
