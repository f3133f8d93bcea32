#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/file_bytes.h"
#include "resources/icon_file.h"
#include "resources/icon_pixels.h"

namespace {

using file_bytes::Bytes;
using file_bytes::U16;
using file_bytes::U32;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One pixel of an icon image, decoded straight from its bytes: the palette index, or -1 where the
// mask makes it transparent. x and y count from the top left.
int PixelAt(const Bytes& image, int size, int x, int y) {
  const std::size_t colourRow = size / 2;  // 4 bits a pixel: 16 or 8 bytes
  const std::size_t maskRow = 4;           // 1 bit a pixel, padded to 32 bits
  const std::size_t colours = 40 + 64;
  const std::size_t mask = colours + colourRow * size;
  const std::size_t row = size - 1 - y;    // bottom row first
  if (image[mask + row * maskRow + x / 8] & (0x80 >> (x % 8))) return -1;
  const std::uint8_t pair = image[colours + row * colourRow + x / 2];
  return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

TEST(IconFiles, CheckedInFilesAreWhatTheGeneratorMakesOfThePixelMaps) {
  // A change to the pixel maps needs scripts/make-icon; a hand edit of the files is undone by it.
  const auto files = resources::IconFiles();
  ASSERT_EQ(files.size(), 4u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(ReadFile(std::filesystem::path(VARNOKE_RESOURCES_DIR) / file.name), file.bytes);
  }
}

TEST(IconFiles, IcoFileHasBothImagesBigFirst) {
  const Bytes ico = resources::IconFile();
  ASSERT_EQ(ico.size(), 1078u);
  EXPECT_EQ(U16(ico, 0), 0u);  // reserved
  EXPECT_EQ(U16(ico, 2), 1u);  // icon
  EXPECT_EQ(U16(ico, 4), 2u);  // images
  struct Entry {
    std::uint8_t size;
    std::uint32_t bytes, offset;
  };
  const Entry expected[] = {{32, 744, 38}, {16, 296, 782}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const std::size_t at = 6 + 16 * i;
    EXPECT_EQ(ico[at], expected[i].size);
    EXPECT_EQ(ico[at + 1], expected[i].size);
    EXPECT_EQ(ico[at + 2], 16);  // colours
    EXPECT_EQ(ico[at + 3], 0);
    EXPECT_EQ(U16(ico, at + 4), 1u);  // planes
    EXPECT_EQ(U16(ico, at + 6), 4u);  // bits per pixel
    EXPECT_EQ(U32(ico, at + 8), expected[i].bytes);
    EXPECT_EQ(U32(ico, at + 12), expected[i].offset);
    const Bytes image(ico.begin() + expected[i].offset, ico.begin() + expected[i].offset + expected[i].bytes);
    EXPECT_EQ(image, resources::EncodeIconImage(i == 0 ? resources::IconPixels32() : resources::IconPixels16()));
  }
}

TEST(IconFiles, GroupResourceListsTheImagesByIdAndIsPaddedTo36Bytes) {
  const Bytes expected{0, 0, 1, 0, 2, 0,                                        // reserved, icon, 2 images
                       32, 32, 16, 0, 1, 0, 4, 0, 0xE8, 0x02, 0, 0, 0x31, 0x75,  // 744 bytes, id 30001
                       16, 16, 16, 0, 1, 0, 4, 0, 0x28, 0x01, 0, 0, 0x32, 0x75,  // 296 bytes, id 30002
                       0,  0};
  EXPECT_EQ(resources::IconGroupResource(), expected);
}

struct ImageCase {
  int size;
  std::size_t bytes;
  std::uint32_t imageSize;
  friend void PrintTo(const ImageCase& image, std::ostream* out) { *out << image.size << " x " << image.size; }
};

class IconImage : public testing::TestWithParam<ImageCase> {
 protected:
  Bytes Encode() const {
    return resources::EncodeIconImage(GetParam().size == 32 ? resources::IconPixels32() : resources::IconPixels16());
  }
};

TEST_P(IconImage, HeaderAndStandardPalette) {
  const Bytes image = Encode();
  ASSERT_EQ(image.size(), GetParam().bytes);
  EXPECT_EQ(U32(image, 0), 40u);
  EXPECT_EQ(U32(image, 4), static_cast<std::uint32_t>(GetParam().size));
  EXPECT_EQ(U32(image, 8), static_cast<std::uint32_t>(2 * GetParam().size));
  EXPECT_EQ(U16(image, 12), 1u);   // planes
  EXPECT_EQ(U16(image, 14), 4u);   // bits per pixel
  EXPECT_EQ(U32(image, 16), 0u);   // no compression
  EXPECT_EQ(U32(image, 20), GetParam().imageSize);
  EXPECT_EQ(U32(image, 32), 0u);   // colours used: the whole palette
  const std::uint32_t rgb[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                                 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const std::size_t at = 40 + 4 * i;  // blue, green, red, 0
    EXPECT_EQ(image[at], rgb[i] & 0xFF);
    EXPECT_EQ(image[at + 1], rgb[i] >> 8 & 0xFF);
    EXPECT_EQ(image[at + 2], rgb[i] >> 16);
    EXPECT_EQ(image[at + 3], 0);
  }
}

TEST_P(IconImage, DrawsInFourColoursWithTransparentRightAndBottomEdgesAndCorners) {
  const Bytes image = Encode();
  const int size = GetParam().size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int pixel = PixelAt(image, size, x, y);
      const bool allowed = pixel == -1 || pixel == 0 || pixel == 7 || pixel == 8 || pixel == 15;
      EXPECT_TRUE(allowed) << "pixel " << x << "," << y << " has colour " << pixel;
    }
  }
  for (int i = 0; i < size; ++i) {
    EXPECT_EQ(PixelAt(image, size, size - 1, i), -1) << "right edge, row " << i;
    EXPECT_EQ(PixelAt(image, size, i, size - 1), -1) << "bottom edge, column " << i;
  }
  EXPECT_EQ(PixelAt(image, size, 0, 0), -1);
  EXPECT_EQ(PixelAt(image, size, 0, size - 2), -1);
  // The outline at the left edge, the light grey body beside it.
  EXPECT_EQ(PixelAt(image, size, 0, size / 2), 0);
  EXPECT_EQ(PixelAt(image, size, 1, size / 2), 8);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, IconImage,
                         testing::Values(ImageCase{32, 744, 640}, ImageCase{16, 296, 192}),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

TEST(IconImage, PlacesEachPixelAndItsMask) {
  // Rows top first: the top row lands last in the bottom-up bitmap, left pixels in high nibbles.
  const std::string_view pixels[] = {"#w", "=."};
  const Bytes image = resources::EncodeIconImage(pixels);
  ASSERT_EQ(image.size(), 40u + 64 + 2 * 4 + 2 * 4);
  const std::size_t colours = 104;
  EXPECT_EQ(image[colours + 0], 0x70);  // bottom row: dark grey, transparent (colour 0)
  EXPECT_EQ(image[colours + 4], 0x0F);  // top row: black, white
  EXPECT_EQ(image[colours + 8], 0x40);  // bottom row's mask: the second pixel
  EXPECT_EQ(image[colours + 12], 0x00);
}

TEST(IconImage, RejectsBadPixelMaps) {
  const std::string_view notSquare[] = {"##", "#"};
  const std::string_view unknownColour[] = {"#x", "##"};
  EXPECT_THROW(resources::EncodeIconImage(notSquare), std::invalid_argument);
  EXPECT_THROW(resources::EncodeIconImage(unknownColour), std::invalid_argument);
  EXPECT_THROW(resources::EncodeIconImage({}), std::invalid_argument);
}

}  // namespace
