#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace resources {

// Appends little-endian fields to a byte buffer, the byte order of every Windows file format the
// program writes.
class ByteWriter {
 public:
  explicit ByteWriter(std::size_t reserve = 0) { bytes_.reserve(reserve); }

  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void Append(const std::vector<std::uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }

  // The 40-byte header of a device-independent bitmap: uncompressed, no resolution, the whole
  // palette (if any) used.
  void BitmapInfoHeader(std::int32_t width, std::int32_t height, std::uint16_t bitsPerPixel, std::uint32_t imageBytes) {
    U32(40);
    I32(width);
    I32(height);
    U16(1);  // planes
    U16(bitsPerPixel);
    U32(0);  // no compression
    U32(imageBytes);
    I32(0);  // horizontal resolution
    I32(0);  // vertical resolution
    U32(0);  // colours used
    U32(0);  // important colours
  }

  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace resources
