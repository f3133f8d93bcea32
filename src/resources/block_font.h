#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace resources {

// A 5 x 7 block font for the capital letters of the logo: one string per row, top row first, '#'
// for a set pixel. Letters it does not know have no glyph.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
using Glyph = std::array<std::string_view, kGlyphHeight>;

std::optional<Glyph> BlockGlyph(char letter);

}  // namespace resources
