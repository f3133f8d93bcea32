/*
 * Checks each control's font on both forms by asking the control for it with WM_GETFONT and
 * reading the font's LOGFONTW. Each expectation gives the control, its height in pixels and its
 * weight. The face and the character set are the same for every control.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/form1.h"
#include "windows/form2.h"

namespace {

// Every control's font as the windows are designed: MS Sans Serif in the Windows ANSI character
// set (0). The screen here has 96 DPI: 8.25 points are 11 pixels, 12 points 16.
struct ExpectedFont {
  const char* name;
  const forms::Control* control;
  int height;  // negative: the characters' height
  int weight;
};

void ExpectFonts(const std::vector<ExpectedFont>& fonts) {
  for (const ExpectedFont& expected : fonts) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(expected.control->hwnd(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr) << expected.name;
    LOGFONTW described{};
    // GetObjectW returns the number of bytes it wrote. Because ASSERT returns from this helper, a
    // failure here also ends the checks of the controls that follow.
    ASSERT_EQ(GetObjectW(font, sizeof described, &described), static_cast<int>(sizeof described)) << expected.name;
    EXPECT_EQ(std::wstring(described.lfFaceName), L"MS Sans Serif") << expected.name;
    EXPECT_EQ(described.lfCharSet, 0) << expected.name;
    EXPECT_EQ(described.lfHeight, expected.height) << expected.name;
    EXPECT_EQ(described.lfWeight, expected.weight) << expected.name;
  }
}

TEST(Fonts, SetupWindow) {
  const Form1& f = Form1::Default();
  ExpectFonts({
      {"Label1", &f.Label1, -11, 400},   {"Text1", &f.Text1, -11, 400},   {"Label2", &f.Label2, -11, 400},
      {"Command1", &f.Command1, -11, 400}, {"Label8", &f.Label8, -11, 400}, {"Label5", &f.Label5, -11, 400},
      {"Label6", &f.Label6, -11, 400},   {"Label7", &f.Label7, -11, 400},   {"Label9", &f.Label9, -11, 700},
  });
}

TEST(Fonts, StatusWindow) {
  const Form2& f = Form2::Default();
  // Label2 has the only larger font: -16 pixels is 12 points at 96 DPI. The weights 400 and 700
  // are normal and bold.
  ExpectFonts({
      {"Command1", &f.Command1, -11, 400}, {"Label3", &f.Label3, -11, 400}, {"Label6", &f.Label6, -11, 400},
      {"Label5", &f.Label5, -11, 400},     {"Label7", &f.Label7, -11, 400}, {"Label9", &f.Label9, -11, 700},
      {"Label2", &f.Label2, -16, 400},     {"Label1", &f.Label1, -11, 400},
  });
}

}  // namespace
