#pragma once

#include <cstdint>
#include <vector>

namespace resources {

// The maker's logo as a Windows bitmap file: 852 x 452 pixels, 24 bits per pixel, on the light
// grey (192, 192, 192) of the windows. Both windows show it in their credit block.
std::vector<std::uint8_t> LogoBitmapFile();

}  // namespace resources
