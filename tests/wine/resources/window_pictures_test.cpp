// Both windows in this process, on the test display: their window icons and the logo that Image1
// paints. The test executable links the same resource script as varnoke.exe, so the windows find
// the program's icon in it.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_bytes.h"
#include "forms/handles.h"
#include "resources/icon_pixels.h"
#include "resources/logo.h"
#include "windows/form1.h"
#include "windows/form2.h"

namespace {

using file_bytes::Rgb;

bool Near(Rgb a, Rgb b) {
  return std::abs(a.red - b.red) <= 2 && std::abs(a.green - b.green) <= 2 && std::abs(a.blue - b.blue) <= 2;
}

class MemoryDc {
 public:
  MemoryDc() : dc_(CreateCompatibleDC(nullptr)) {}
  ~MemoryDc() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A 32-bit top-down picture selected into a memory DC, read back pixel by pixel.
class Picture {
 public:
  Picture(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<const std::uint8_t*>(bits);
    if (bitmap_) SelectObject(dc_.get(), bitmap_.get());
  }
  bool Valid() const { return dc_.get() && bitmap_; }
  HDC Dc() const { return dc_.get(); }
  Rgb At(int x, int y) const {
    GdiFlush();
    const std::uint8_t* pixel = bits_ + 4 * (static_cast<std::size_t>(y) * width_ + x);
    return {pixel[2], pixel[1], pixel[0]};
  }

 private:
  int width_;
  int height_;
  MemoryDc dc_;
  forms::UniqueBitmap bitmap_;
  const std::uint8_t* bits_ = nullptr;
};

// The logo file as drawn, x and y from the top left.
class Logo {
 public:
  Logo() : file_(resources::LogoBitmapFile()) {}
  Rgb At(int x, int y) const { return file_bytes::LogoPixel(file_, x, y); }
  // The colour of a box of the logo when it is all one colour.
  bool Uniform(int left, int top, int right, int bottom, Rgb& colour) const {
    colour = At(left, top);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (!(At(x, y) == colour)) return false;
      }
    }
    return true;
  }

 private:
  std::vector<std::uint8_t> file_;
};

void PaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

struct WindowCase {
  const char* name;
  std::function<forms::Form&()> window;
  std::function<forms::Image&()> image;
  friend void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }
};

class WindowPictures : public testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    GetParam().window().Show();
    PaintNow(GetParam().window().hwnd());
  }
  // The other window must not lie over this one while its pixels are read.
  void TearDown() override { GetParam().window().Hide(); }
};

TEST_P(WindowPictures, UseTheFloppyDiskAsBigAndSmallIcon) {
  const HWND window = GetParam().window().hwnd();
  struct Case {
    WPARAM which;
    int size;
    std::span<const std::string_view> pixels;
  };
  for (const Case& icon : {Case{ICON_BIG, 32, resources::IconPixels32()}, Case{ICON_SMALL, 16, resources::IconPixels16()}}) {
    SCOPED_TRACE(icon.size);
    const auto handle = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, icon.which, 0));
    ASSERT_NE(handle, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(handle, &info));
    const forms::UniqueBitmap colour(info.hbmColor);
    const forms::UniqueBitmap mask(info.hbmMask);
    BITMAP bitmap{};
    ASSERT_TRUE(GetObjectW(colour.get(), sizeof bitmap, &bitmap));
    EXPECT_EQ(bitmap.bmWidth, icon.size);

    // Drawn on magenta, the disk shows its own colours and the transparent pixels let it through.
    Picture picture(icon.size, icon.size);
    ASSERT_TRUE(picture.Valid());
    const forms::UniqueBrush magenta(CreateSolidBrush(RGB(255, 0, 255)));
    const RECT all{0, 0, icon.size, icon.size};
    FillRect(picture.Dc(), &all, magenta.get());
    ASSERT_TRUE(DrawIconEx(picture.Dc(), 0, 0, handle, icon.size, icon.size, 0, nullptr, DI_NORMAL));
    int wrong = 0;
    for (int y = 0; y < icon.size; ++y) {
      for (int x = 0; x < icon.size; ++x) {
        Rgb expected{};
        switch (icon.pixels[y][x]) {
          case '#': expected = {0, 0, 0}; break;
          case '=': expected = {128, 128, 128}; break;
          case '-': expected = {192, 192, 192}; break;
          case 'w': expected = {255, 255, 255}; break;
          default: expected = {255, 0, 255}; break;
        }
        if (!(picture.At(x, y) == expected) && ++wrong <= 5) {
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << picture.At(x, y) << ", expected " << expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_P(WindowPictures, Image1ShowsTheWholeLogoScaledToItsBox) {
  const HWND image = GetParam().image().hwnd();
  RECT client{};
  ASSERT_TRUE(GetClientRect(image, &client));
  ASSERT_EQ(client.right, 163);  // 2445 x 1290 twips at 96 DPI
  ASSERT_EQ(client.bottom, 86);

  Picture screen(163, 86);
  ASSERT_TRUE(screen.Valid());
  {
    const WindowDc source(image);
    ASSERT_TRUE(BitBlt(screen.Dc(), 0, 0, 163, 86, source.get(), 0, 0, SRCCOPY));
  }

  // Where the logo is one colour around the spot that a screen pixel comes from, whatever the
  // scaling filter, the screen pixel has that colour.
  const Logo logo;
  const Rgb background{192, 192, 192};
  int matchedBackground = 0;
  int matchedMark = 0;
  int wrong = 0;
  for (int y = 1; y < 85; y += 2) {
    for (int x = 1; x < 162; x += 2) {
      Rgb expected{};
      if (!logo.Uniform((x - 1) * 852 / 163, (y - 1) * 452 / 86, (x + 2) * 852 / 163, (y + 2) * 452 / 86, expected)) {
        continue;
      }
      const Rgb shown = screen.At(x, y);
      if (!Near(shown, expected)) {
        if (++wrong <= 5) {
          ADD_FAILURE() << "screen pixel " << x << "," << y << " is " << shown << ", the logo has " << expected;
        }
        continue;
      }
      if (expected == background) {
        ++matchedBackground;
      } else {
        ++matchedMark;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(matchedBackground, 200);
  EXPECT_GT(matchedMark, 100);

  // The lettering is too thin for solid spots; where the name and the trade stand (logo x 405 to
  // 828, y 156 to 295), a good share of the screen pixels is not background.
  int lettering = 0;
  int inked = 0;
  for (int y = 156 * 86 / 452 + 1; y < 295 * 86 / 452; ++y) {
    for (int x = 405 * 163 / 852 + 1; x < 828 * 163 / 852; ++x) {
      ++lettering;
      if (!Near(screen.At(x, y), background)) ++inked;
    }
  }
  EXPECT_GT(inked, lettering / 5) << inked << " of " << lettering;
}

INSTANTIATE_TEST_SUITE_P(
    BothWindows, WindowPictures,
    testing::Values(WindowCase{"Form1", []() -> forms::Form& { return Form1::Default(); },
                               []() -> forms::Image& { return Form1::Default().Image1; }},
                    WindowCase{"Form2",
                               []() -> forms::Form& {
                                 Form2& status = Form2::Default();
                                 // Its loading starts the setup window's timers; with no interval
                                 // typed, a tick would end this process with a run-time error.
                                 Form1::Default().StopTimers();
                                 return status;
                               },
                               []() -> forms::Image& { return Form2::Default().Image1; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Writes a field of a bitmap file's headers, little-endian as the file keeps it.
template <typename Field>
void Put(std::vector<std::uint8_t>& file, std::size_t at, Field value) {
  std::memcpy(file.data() + at, &value, sizeof value);
}

// Bitmap files whose pixels Image1 could not draw without reading past their end, or of a kind it
// does not draw: it paints its box a plain button face instead.
TEST(Image1, PaintsAPlainBoxForABitmapItCannotReadWhole) {
  struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>& file)> apply;
  };
  // The logo: pixels at byte 54, 852 x 452 pixels in rows of 2556 bytes, bottom-up.
  const Damage damages[] = {
      {"the last row a byte short", [](auto& file) { file.pop_back(); }},
      {"half the rows cut off", [](auto& file) { file.resize(54 + 2556 * 226); }},
      {"one row more than the file holds", [](auto& file) { Put<std::int32_t>(file, 22, 453); }},
      {"top-down, one row more than the file holds", [](auto& file) { Put<std::int32_t>(file, 22, -453); }},
      {"32 bits a pixel", [](auto& file) { Put<std::uint16_t>(file, 28, 32); }},
      {"compressed", [](auto& file) { Put<std::uint32_t>(file, 30, BI_RLE8); }},
      {"a header longer than the file", [](auto& file) { Put<std::uint32_t>(file, 14, 0x7FFFFFFF); }},
      {"a header a byte into the pixels", [](auto& file) { Put<std::uint32_t>(file, 14, 41); }},
      {"a colour table over the pixels", [](auto& file) { Put<std::uint32_t>(file, 46, 256); }},
      {"the pixels past the end", [](auto& file) { Put<std::uint32_t>(file, 10, static_cast<std::uint32_t>(file.size())); }},
  };
  Form1& window = Form1::Default();
  forms::Image& image = window.Image1;
  // The window as the other cases expect it, however this one ends.
  struct Restore {
    Form1& window;
    ~Restore() {
      window.Image1.SetPicture(resources::LogoBitmapFile());
      window.Hide();
    }
  } restore{window};
  window.Show();
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const Rgb plain{GetRValue(face), GetGValue(face), GetBValue(face)};
  // How many of the box's pixels are not the plain face, as painted with the picture given.
  const auto marked = [&](std::vector<std::uint8_t> file) {
    image.SetPicture(std::move(file));
    PaintNow(window.hwnd());
    Picture screen(163, 86);
    const WindowDc source(image.hwnd());
    if (!screen.Valid() || !BitBlt(screen.Dc(), 0, 0, 163, 86, source.get(), 0, 0, SRCCOPY)) return -1;
    int count = 0;
    for (int y = 0; y < 86; ++y) {
      for (int x = 0; x < 163; ++x) count += !(screen.At(x, y) == plain);
    }
    return count;
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    // The whole logo first, so that a box left unpainted would not pass for a plain one.
    ASSERT_GT(marked(resources::LogoBitmapFile()), 100);
    std::vector<std::uint8_t> file = resources::LogoBitmapFile();
    damage.apply(file);
    EXPECT_EQ(marked(std::move(file)), 0);
  }
}

}  // namespace
