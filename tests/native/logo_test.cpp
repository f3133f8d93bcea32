#include <set>

#include <gtest/gtest.h>

#include "common/file_bytes.h"
#include "resources/canvas.h"
#include "resources/logo.h"

namespace {

using file_bytes::Bytes;
using file_bytes::LogoPixel;
using file_bytes::Rgb;
using file_bytes::U16;
using file_bytes::U32;

TEST(Logo, IsAn852By452TwentyFourBitBottomUpBitmapFile) {
  const Bytes file = resources::LogoBitmapFile();
  ASSERT_EQ(file.size(), 1155366u);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32(file, 2), 1155366u);  // file size
  EXPECT_EQ(U32(file, 6), 0u);        // reserved
  EXPECT_EQ(U32(file, 10), 54u);      // pixels right after the headers: no palette
  EXPECT_EQ(U32(file, 14), 40u);      // information header
  EXPECT_EQ(U32(file, 18), 852u);     // width
  EXPECT_EQ(U32(file, 22), 452u);     // height, positive: bottom row first
  EXPECT_EQ(U16(file, 26), 1u);       // planes
  EXPECT_EQ(U16(file, 28), 24u);      // bits per pixel
  EXPECT_EQ(U32(file, 30), 0u);       // no compression
  EXPECT_EQ(U32(file, 34), 1155312u); // 452 rows of 2,556 bytes
  EXPECT_EQ(U32(file, 46), 0u);       // no palette colours
}

TEST(Logo, ShowsTheMakersMarkOnLightGrey) {
  const Bytes file = resources::LogoBitmapFile();
  ASSERT_EQ(file.size(), 1155366u);
  const Rgb grey{192, 192, 192};
  for (const auto& [x, y] : {std::pair{0, 0}, {851, 0}, {0, 451}, {851, 451}}) {
    EXPECT_EQ(LogoPixel(file, x, y), grey) << x << "," << y;
  }
  // The emblem on the left, the lettering on the right: both halves carry a good share of a few
  // colours other than the background.
  std::set<Rgb> colours;
  int markedLeft = 0;
  int markedRight = 0;
  for (int y = 0; y < 452; y += 2) {
    for (int x = 0; x < 852; x += 2) {
      const auto pixel = LogoPixel(file, x, y);
      if (pixel == grey) continue;
      colours.insert(pixel);
      ++(x < 426 ? markedLeft : markedRight);
    }
  }
  const int samplesPerHalf = 226 * 213;
  EXPECT_GT(markedLeft, samplesPerHalf / 4);
  EXPECT_GT(markedRight, samplesPerHalf / 20);
  EXPECT_LT(markedRight, samplesPerHalf / 2);
  EXPECT_GE(colours.size(), 3u);
}

TEST(Canvas, BitmapFileIsBottomUpBlueGreenRedWithPaddedRows) {
  resources::Canvas canvas(2, 2, {1, 2, 3});
  canvas.FillRect(1, 0, 1, 1, {10, 20, 30});  // top right
  const Bytes file = canvas.BitmapFile();
  ASSERT_EQ(file.size(), 54u + 2 * 8);
  EXPECT_EQ(U32(file, 2), 70u);
  EXPECT_EQ(U32(file, 34), 16u);
  const Bytes pixels(file.begin() + 54, file.end());
  const Bytes expected{3, 2, 1, 3, 2, 1, 0, 0,     // bottom row
                       3, 2, 1, 30, 20, 10, 0, 0};  // top row
  EXPECT_EQ(pixels, expected);
}

TEST(Canvas, ShapesFillThePixelsWhoseCentresTheyCover) {
  const resources::Rgb white{255, 255, 255};
  resources::Canvas canvas(8, 8, {0, 0, 0});
  canvas.FillCircle(4, 4, 2, white);
  const resources::Point triangle[] = {{0, 0}, {3, 0}, {0, 3}};
  canvas.FillPolygon(triangle, white);
  canvas.DrawText("I", 6, 0, 1, 0, white);  // clipped: only its left columns fit
  const char* expected[] = {
      "###....#",
      "##......",
      "#..##...",
      "..####..",
      "..####..",
      "...##...",
      ".......#",
      "........",
  };
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 8; ++x) row += canvas.At(x, y) == white ? '#' : '.';
    EXPECT_EQ(row, expected[y]) << "row " << y;
  }
}

}  // namespace
