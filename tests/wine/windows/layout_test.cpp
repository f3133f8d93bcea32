#include <gtest/gtest.h>

#include <cmath>
#include <string>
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

std::vector<HWND> Handles(std::initializer_list<const forms::Control*> controls) {
  std::vector<HWND> handles;
  for (const forms::Control* control : controls) handles.push_back(control->hwnd());
  return handles;
}

TEST(Layout, SetupWindow) {
  Form1& f = Form1::Default();
  f.Show();
  ASSERT_TRUE(support::PumpUntilHandled());
  ExpectFixedFrame(f.hwnd(), 2955, 3885);
  EXPECT_EQ(support::WindowText(f.hwnd()), L"SolidWorks - Varnoke...");
  ExpectBoxes({
      {"Label1", &f.Label1, 165, 180, 1695, 255},   {"Text1", &f.Text1, 1905, 135, 375, 285},
      {"Label2", &f.Label2, 2385, 180, 1095, 255},  {"Command1", &f.Command1, 345, 570, 2235, 375},
      {"Label8", &f.Label8, 270, 990, 2475, 420},   {"Shape1", &f.Shape1, 195, 1440, 2595, 2310},
      {"Image1", &f.Image1, 240, 1500, 2445, 1290}, {"Label5", &f.Label5, 270, 2790, 2475, 300},
      {"Label6", &f.Label6, 285, 3000, 2460, 240},  {"Label7", &f.Label7, 225, 3225, 2625, 240},
      {"Label9", &f.Label9, 300, 3465, 2460, 225},
  });
  // The box and the button above everything drawn on the window, then the drawn controls top first.
  EXPECT_EQ(support::Children(f.hwnd()),
            Handles({&f.Text1, &f.Command1, &f.Label9, &f.Shape1, &f.Label8, &f.Label7, &f.Label6, &f.Label5,
                     &f.Image1, &f.Label2, &f.Label1}));
  EXPECT_EQ(support::WindowText(f.Label1.hwnd()), L"Save your work every:");
  EXPECT_EQ(support::WindowText(f.Label2.hwnd()), L"Minute");
  EXPECT_EQ(support::WindowText(f.Command1.hwnd()), L"&Set Timer and start backup");
  EXPECT_EQ(f.Timer1.Interval(), 1000u);
  EXPECT_EQ(f.Timer2.Interval(), 60000u);
  // The ids by which the tests deliver the ticks.
  EXPECT_EQ(f.Timer1.Id(), support::kSecondTimerId);
  EXPECT_EQ(f.Timer2.Id(), support::kMinuteTimerId);
}

TEST(Layout, StatusWindow) {
  Form2& f = Form2::Default();
  f.Show();
  ASSERT_TRUE(support::PumpUntilHandled());
  ExpectFixedFrame(f.hwnd(), 2955, 4110);
  EXPECT_EQ(support::WindowText(f.hwnd()), L"SolidWorks - Varnoke...");
  ExpectBoxes({
      {"Command1", &f.Command1, 300, 1005, 2295, 420}, {"Label3", &f.Label3, 405, 3885, 2145, 240},
      {"Label6", &f.Label6, 270, 3075, 2460, 240},     {"Image1", &f.Image1, 225, 1575, 2445, 1290},
      {"Label5", &f.Label5, 255, 2865, 2475, 300},     {"Label7", &f.Label7, 210, 3300, 2535, 240},
      {"Shape1", &f.Shape1, 180, 1515, 2595, 2310},    {"Label9", &f.Label9, 285, 3540, 2460, 225},
      {"Label2", &f.Label2, 510, 540, 1815, 345},      {"Label1", &f.Label1, 375, 60, 2085, 495},
  });
  EXPECT_EQ(support::Children(f.hwnd()), Handles({&f.Command1, &f.Label3, &f.Label6, &f.Image1, &f.Label5, &f.Label7,
                                                   &f.Shape1, &f.Label9, &f.Label2, &f.Label1}));
  EXPECT_EQ(support::WindowText(f.Label1.hwnd()), L"Kestrova is Varnoking your work every:");
  EXPECT_EQ(support::WindowText(f.Command1.hwnd()), L"&Stop Varnoke");
  EXPECT_EQ(support::WindowText(f.Label2.hwnd()), L"x. Minute");
  EXPECT_EQ(support::WindowText(f.Label3.hwnd()), L"Wait....");
}

// Overlapping labels: the one above covers the one below, so the upper one's pixels show there.
TEST(Layout, TheCountdownLabelIsRedAndCutAtTheBottomEdge) {
  Form2& f = Form2::Default();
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
