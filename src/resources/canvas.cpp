/*
 * Paints an RGB picture in memory with rectangles, circles, polygons and block-font text, and
 * writes it as a 24-bit BMP file. Every drawing call goes through Set, which drops pixels outside
 * the picture, so shapes may overhang its edges. Circle and polygon fills count a pixel as inside
 * when its centre is.
 */
#include "resources/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "resources/block_font.h"
#include "resources/byte_writer.h"

namespace resources {

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, background) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("Canvas: empty picture");
}

void Canvas::Set(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Canvas::FillRect(int left, int top, int width, int height, Rgb colour) {
  // A zero or negative width or height paints nothing.
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) Set(x, y, colour);
  }
}

void Canvas::FillCircle(double centreX, double centreY, double radius, Rgb colour) {
  const int top = static_cast<int>(std::floor(centreY - radius));
  const int bottom = static_cast<int>(std::ceil(centreY + radius));
  for (int y = top; y <= bottom; ++y) {
    // Pixels count as inside when their centres are.
    const double dy = y + 0.5 - centreY;
    // A negative reach means this row's centre line misses the circle.
    const double reach = radius * radius - dy * dy;
    if (reach < 0) continue;
    const double half = std::sqrt(reach);
    // Pixel x is inside when its centre x + 0.5 lies within centreX ± half: centre 5 and half 2
    // give first 3 (3.5 ≥ 3) and last 6 (6.5 ≤ 7).
    const int first = static_cast<int>(std::ceil(centreX - half - 0.5));
    const int last = static_cast<int>(std::floor(centreX + half - 0.5));
    for (int x = first; x <= last; ++x) Set(x, y, colour);
  }
}

void Canvas::FillPolygon(std::span<const Point> corners, Rgb colour) {
  if (corners.size() < 3) return;
  const auto [lowest, highest] =
      std::minmax_element(corners.begin(), corners.end(), [](Point a, Point b) { return a.y < b.y; });
  std::vector<double> crossings;
  for (int y = static_cast<int>(std::floor(lowest->y)); y <= static_cast<int>(std::ceil(highest->y)); ++y) {
    // Scan the row through the pixel centres: where it crosses the edges, fill between pairs.
    const double rowY = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point a = corners[i];
      const Point b = corners[(i + 1) % corners.size()];
      // The half-open test counts a corner at the row's height for only one of its two edges and
      // skips horizontal edges, so b.y - a.y is never zero here.
      if ((a.y <= rowY) != (b.y <= rowY)) crossings.push_back(a.x + (rowY - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as entry and exit, even-odd: a row crossing a square's two sides at
    // 2.0 and 6.0 fills pixels 2 to 5.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int first = static_cast<int>(std::ceil(crossings[i] - 0.5));
      const int last = static_cast<int>(std::floor(crossings[i + 1] - 0.5));
      for (int x = first; x <= last; ++x) Set(x, y, colour);
    }
  }
}

int TextWidth(std::string_view text, int scale, int gap) {
  if (text.empty()) return 0;
  // Each glyph is 5 × scale wide, with a gap after all but the last: "AB" at scale 2 and gap 1 is
  // 2 × 11 - 1 = 21.
  return static_cast<int>(text.size()) * (kGlyphWidth * scale + gap) - gap;
}

void Canvas::DrawText(std::string_view text, int left, int top, int scale, int gap, Rgb colour) {
  int x = left;
  for (const char letter : text) {
    if (const auto glyph = BlockGlyph(letter)) {
      for (int row = 0; row < kGlyphHeight; ++row) {
        for (int column = 0; column < kGlyphWidth; ++column) {
          if ((*glyph)[row][column] == '#') FillRect(x + column * scale, top + row * scale, scale, scale, colour);
        }
      }
    }
    // Advances even for letters without a glyph, so each of them leaves a blank one glyph wide.
    x += kGlyphWidth * scale + gap;
  }
}

std::vector<std::uint8_t> Canvas::BitmapFile() const {
  constexpr std::uint32_t kFileHeader = 14;
  constexpr std::uint32_t kInfoHeader = 40;
  // Rows are padded to whole 32-bit words.
  const auto rowBytes = static_cast<std::uint32_t>((width_ * 3 + 3) / 4 * 4);
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height_);
  const std::uint32_t fileBytes = kFileHeader + kInfoHeader + pixelBytes;

  ByteWriter out(kFileHeader + kInfoHeader);
  out.U8('B');
  out.U8('M');
  out.U32(fileBytes);
  out.U32(0);  // reserved
  out.U32(kFileHeader + kInfoHeader);
  out.BitmapInfoHeader(width_, height_, 24, pixelBytes);  // a positive height: bottom row first
  std::vector<std::uint8_t> file = out.Take();
  file.resize(fileBytes, 0);  // the padding of the rows stays 0
  std::uint8_t* row = file.data() + kFileHeader + kInfoHeader;
  for (int y = height_ - 1; y >= 0; --y, row += rowBytes) {
    const Rgb* source = &pixels_[static_cast<std::size_t>(y) * width_];
    for (int x = 0; x < width_; ++x) {
      // BMP stores each pixel as blue, green, red.
      row[3 * x] = source[x].blue;
      row[3 * x + 1] = source[x].green;
      row[3 * x + 2] = source[x].red;
    }
  }
  return file;
}

}  // namespace resources
