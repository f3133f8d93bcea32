#pragma once

#include <span>
#include <string_view>

namespace resources {

// The program's icon, a floppy disk, drawn as text: one string per pixel row, top row first, one
// character per pixel. Legend:
//   '#' black    '=' dark grey    '-' light grey    'w' white    '.' transparent
std::span<const std::string_view> IconPixels32();
std::span<const std::string_view> IconPixels16();

}  // namespace resources
