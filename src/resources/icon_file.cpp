#include "resources/icon_file.h"

#include <array>
#include <stdexcept>

#include "resources/byte_writer.h"
#include "resources/icon_pixels.h"

namespace resources {

namespace {

struct Rgb {
  std::uint8_t red, green, blue;
};

// The platform's standard 16-colour palette in its usual order.
constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},     {128, 0, 128},
    {0, 128, 128},   {128, 128, 128}, {192, 192, 192}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

constexpr int kBlack = 0;
constexpr int kDarkGrey = 7;
constexpr int kLightGrey = 8;
constexpr int kWhite = 15;
constexpr int kTransparent = -1;

int PaletteIndex(char pixel) {
  switch (pixel) {
    case '#': return kBlack;
    case '=': return kDarkGrey;
    case '-': return kLightGrey;
    case 'w': return kWhite;
    case '.': return kTransparent;
    default: throw std::invalid_argument(std::string("Icon pixel map: unknown pixel '") + pixel + "'");
  }
}

// Bitmap rows are padded to whole 32-bit words.
constexpr std::size_t RowBytes(std::size_t width, std::size_t bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

constexpr std::uint32_t kIconFileHeader = 6;
constexpr std::uint32_t kIconFileEntry = 16;

// The part of a directory entry that the .ico file and the icon group share.
void WriteDirectoryEntry(ByteWriter& out, std::uint8_t size, std::size_t imageBytes) {
  out.U8(size);  // width
  out.U8(size);  // height
  out.U8(16);    // colours
  out.U8(0);     // reserved
  out.U16(1);    // planes
  out.U16(4);    // bits per pixel
  out.U32(static_cast<std::uint32_t>(imageBytes));
}

}  // namespace

std::vector<std::uint8_t> EncodeIconImage(std::span<const std::string_view> pixels) {
  const std::size_t size = pixels.size();
  if (size == 0 || size > 256) throw std::invalid_argument("Icon pixel map: unsupported size");
  for (const std::string_view row : pixels) {
    if (row.size() != size) throw std::invalid_argument("Icon pixel map: the picture is not square");
  }

  const std::size_t colourRow = RowBytes(size, 4);
  const std::size_t maskRow = RowBytes(size, 1);
  const auto imageBytes = static_cast<std::uint32_t>((colourRow + maskRow) * size);

  ByteWriter out(40 + 4 * kPalette.size() + imageBytes);
  // Twice the height: the colour bitmap and the mask.
  out.BitmapInfoHeader(static_cast<std::int32_t>(size), static_cast<std::int32_t>(2 * size), 4, imageBytes);
  for (const Rgb& colour : kPalette) {
    out.U8(colour.blue);
    out.U8(colour.green);
    out.U8(colour.red);
    out.U8(0);
  }

  std::vector<std::uint8_t> colours(colourRow * size, 0);
  std::vector<std::uint8_t> mask(maskRow * size, 0);
  for (std::size_t y = 0; y < size; ++y) {
    const std::size_t bottomUp = size - 1 - y;
    for (std::size_t x = 0; x < size; ++x) {
      const int index = PaletteIndex(pixels[y][x]);
      if (index == kTransparent) {
        // Colour 0 under a set mask bit leaves the screen as it was.
        mask[bottomUp * maskRow + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      } else {
        const int shift = x % 2 == 0 ? 4 : 0;  // the left pixel in the high nibble
        colours[bottomUp * colourRow + x / 2] |= static_cast<std::uint8_t>(index << shift);
      }
    }
  }
  out.Append(colours);
  out.Append(mask);
  return out.Take();
}

std::vector<std::uint8_t> IconGroupResource() {
  const std::array<std::vector<std::uint8_t>, 2> images{EncodeIconImage(IconPixels32()),
                                                        EncodeIconImage(IconPixels16())};
  const std::array<std::uint8_t, 2> sizes{32, 16};
  const std::array<std::uint16_t, 2> ids{kIconImage32Id, kIconImage16Id};
  ByteWriter out;
  out.U16(0);  // reserved
  out.U16(1);  // type: icon
  out.U16(static_cast<std::uint16_t>(images.size()));
  for (std::size_t i = 0; i < images.size(); ++i) {
    WriteDirectoryEntry(out, sizes[i], images[i].size());
    out.U16(ids[i]);
  }
  out.U16(0);  // pads the 14-byte entries to a whole 32-bit word
  return out.Take();
}

std::vector<std::uint8_t> IconFile() {
  const std::array<std::vector<std::uint8_t>, 2> images{EncodeIconImage(IconPixels32()),
                                                        EncodeIconImage(IconPixels16())};
  const std::array<std::uint8_t, 2> sizes{32, 16};
  ByteWriter out;
  out.U16(0);  // reserved
  out.U16(1);  // type: icon
  out.U16(static_cast<std::uint16_t>(images.size()));
  auto offset = static_cast<std::uint32_t>(kIconFileHeader + kIconFileEntry * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    WriteDirectoryEntry(out, sizes[i], images[i].size());
    out.U32(offset);  // where the image starts in the file
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) out.Append(image);
  return out.Take();
}

std::vector<GeneratedFile> IconFiles() {
  return {
      {"varnoke.ico", IconFile()},
      {"icon-group.bin", IconGroupResource()},
      {"icon-32x32.bin", EncodeIconImage(IconPixels32())},
      {"icon-16x16.bin", EncodeIconImage(IconPixels16())},
  };
}

}  // namespace resources
