#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// One icon image as the platform stores it, both in an .ico file and as an icon resource: a
// 40-byte bitmap header (height doubled for the mask), the 16-colour palette, the 4-bit colour
// rows and the 1-bit transparency mask (a set bit shows what lies below), bottom row first.
// Throws std::invalid_argument when the pixel map is not square or uses a character outside its
// legend (see icon_pixels.h).
std::vector<std::uint8_t> EncodeIconImage(std::span<const std::string_view> pixels);

// The resource ids of the two images in the executable; the icon group (id 1) refers to them.
inline constexpr std::uint16_t kIconImage32Id = 30001;
inline constexpr std::uint16_t kIconImage16Id = 30002;

// The icon group resource: the directory of both images by resource id, 32 x 32 first.
std::vector<std::uint8_t> IconGroupResource();

// The standard .ico file with both images, 32 x 32 first.
std::vector<std::uint8_t> IconFile();

// Everything the icon's generator writes beside the resource script: the .ico file, and the group
// and the two images as raw resource data (the resource compiler would renumber the images and
// re-pack the group if it were given the .ico).
struct GeneratedFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
std::vector<GeneratedFile> IconFiles();

}  // namespace resources
