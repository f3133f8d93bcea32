#pragma once

#include <cstdint>
#include <string_view>

namespace schedule {

// The save interval in whole minutes, both bounds included.
inline constexpr double kShortestInterval = 5.0;
inline constexpr double kLongestInterval = 60.0;

// The answer of the start button's checks to the interval box's text.
enum class IntervalVerdict {
  Accepted,    // a number from 5 to 60
  Empty,       // nothing typed
  OutOfRange,  // below 5, above 60, or (pasted) text that is no number
};

IntervalVerdict CheckInterval(std::wstring_view boxText);

// The interval box takes the digits 0 to 9 and no other typed character.
bool IsIntervalKey(std::int16_t keyAscii);

}  // namespace schedule
