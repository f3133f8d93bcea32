#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace schedule {

// The 16-bit code of a text's first character (0 for an empty text).
std::int16_t CharCode(std::wstring_view text);

// Reads a number the way the interval box means it, independent of the user's locale:
// optional blanks, an optional sign (+ or -), decimal digits with at most one decimal point
// ('.') and at least one digit, optional blanks. "5", "05", " 7 ", "-3", "+8", "2.5", ".5" and
// "5." are numbers; "", " ", "abc", "1a", "1,5", "--1", "1e3", "0x1" and "." are not.
std::optional<double> TextToDouble(std::wstring_view text);

// The shortest text that reads back as the same number; a whole number gives its digits only,
// with no decimal point and no leading blank (1.0 gives "1", -0.0 gives "0").
std::wstring DoubleToText(double value);

}  // namespace schedule
