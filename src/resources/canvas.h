#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace resources {

struct Rgb {
  std::uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

struct Point {
  double x, y;
};

// A picture in memory, top row first, with the few shapes the logo is drawn from. Drawing outside
// the picture is clipped.
class Canvas {
 public:
  Canvas(int width, int height, Rgb background);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  void FillRect(int left, int top, int width, int height, Rgb colour);
  void FillCircle(double centreX, double centreY, double radius, Rgb colour);
  // A polygon filled by the even-odd rule.
  void FillPolygon(std::span<const Point> corners, Rgb colour);
  // Capitals of the block font, each font pixel drawn as a scale x scale square, `gap` pixels
  // between letters; unknown characters leave a blank of a letter's width.
  void DrawText(std::string_view text, int left, int top, int scale, int gap, Rgb colour);

  // The picture as a Windows bitmap file: 24 bits per pixel, no compression, bottom row first.
  std::vector<std::uint8_t> BitmapFile() const;

 private:
  void Set(int x, int y, Rgb colour);

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

// The width in pixels that DrawText gives a text.
int TextWidth(std::string_view text, int scale, int gap);

}  // namespace resources
