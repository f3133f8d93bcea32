#pragma once

// Reading back the bytes of the Windows files the program writes (bitmaps, icons, the version
// block), for the native tests and the tests under Wine alike. Written here from the formats'
// published layout, not with the program's own writer, so that a field the writer puts wrongly
// is caught rather than read back the same wrong way.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace file_bytes {

using Bytes = std::vector<std::uint8_t>;

// Little-endian fields; reading past the end throws.
inline std::uint32_t U16(const Bytes& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}
inline std::uint32_t U32(const Bytes& bytes, std::size_t at) { return U16(bytes, at) | U16(bytes, at + 2) << 16; }

struct Rgb {
  int red, green, blue;
  auto operator<=>(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  return out << '(' << colour.red << ',' << colour.green << ',' << colour.blue << ')';
}

// A pixel of the logo's bitmap file, x and y from the top left. The file is 852 x 452 pixels of 24
// bits: 54 bytes of headers, then the rows bottom first, each pixel blue, green, red, each row of
// 2,556 bytes (852 x 3, already a whole number of 32-bit words).
inline Rgb LogoPixel(const Bytes& file, int x, int y) {
  const std::size_t at = 54 + static_cast<std::size_t>(451 - y) * 2556 + 3 * static_cast<std::size_t>(x);
  return {file.at(at + 2), file.at(at + 1), file.at(at)};
}

}  // namespace file_bytes
