#include "schedule/interval.h"

#include "schedule/conversions.h"

namespace schedule {

IntervalVerdict CheckInterval(std::wstring_view boxText) {
  if (boxText.empty()) return IntervalVerdict::Empty;
  // A pasted text that is no number gets the same answer as one out of range: the user can fix
  // it in the box, and the program must not end over it.
  const auto minutes = TextToDouble(boxText);
  if (!minutes || *minutes < kShortestInterval) return IntervalVerdict::OutOfRange;
  if (*minutes > kLongestInterval) return IntervalVerdict::OutOfRange;
  return IntervalVerdict::Accepted;
}

bool IsIntervalKey(std::int16_t keyAscii) {
  return keyAscii >= CharCode(L"0") && keyAscii <= CharCode(L"9");
}

}  // namespace schedule
