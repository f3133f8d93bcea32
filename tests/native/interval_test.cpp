/*
 * Tests the interval box's two gates: IsIntervalKey, which lets only the digit keys through, and
 * CheckInterval, which judges the whole text, pasted text included. A table pins the edges of the
 * 5 to 60 minute range and of the Empty verdict. A sweep over every one- and two-character text
 * checks that nothing which is not a number is accepted.
 */
#include <gtest/gtest.h>

#include <string>

#include "schedule/interval.h"

namespace {

using schedule::CheckInterval;
using schedule::IntervalVerdict;

struct BoxCase {
  std::wstring text;
  IntervalVerdict verdict;
};

// Empty is only the empty text. A space alone is OutOfRange, and ".5" is a number but below 5.
TEST(IntervalChecks, AnswerEveryBoxText) {
  const BoxCase cases[] = {
      {L"", IntervalVerdict::Empty},
      {L"0", IntervalVerdict::OutOfRange},
      {L"00", IntervalVerdict::OutOfRange},
      {L"4", IntervalVerdict::OutOfRange},
      {L"04", IntervalVerdict::OutOfRange},
      {L"5", IntervalVerdict::Accepted},
      {L"05", IntervalVerdict::Accepted},
      {L"30", IntervalVerdict::Accepted},
      {L"60", IntervalVerdict::Accepted},
      {L"61", IntervalVerdict::OutOfRange},
      {L"99", IntervalVerdict::OutOfRange},
      {L"-9", IntervalVerdict::OutOfRange},
      // Pasted texts are not filtered by the keys; what is no number is answered, not fatal.
      {L" ", IntervalVerdict::OutOfRange},
      {L"  ", IntervalVerdict::OutOfRange},
      {L"ab", IntervalVerdict::OutOfRange},
      {L"1a", IntervalVerdict::OutOfRange},
      {L".", IntervalVerdict::OutOfRange},
      {L"-", IntervalVerdict::OutOfRange},
      {L"+", IntervalVerdict::OutOfRange},
      {L"1,", IntervalVerdict::OutOfRange},
      {L"e5", IntervalVerdict::OutOfRange},
      {L"\x00e9", IntervalVerdict::OutOfRange},
      // Pasted texts that are numbers are judged by their value.
      {L" 7", IntervalVerdict::Accepted},
      {L"+6", IntervalVerdict::Accepted},
      {L"9.", IntervalVerdict::Accepted},
      {L".5", IntervalVerdict::OutOfRange},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckInterval(c.text), c.verdict) << "box text \"" << std::string(c.text.begin(), c.text.end()) << "\"";
  }
}

TEST(IntervalChecks, EveryOneOrTwoCharacterTextThatIsNoNumberIsOutOfRange) {
  // Every text of one or two printable ASCII characters that holds something besides digits and
  // is not a signed or fractional number.
  int judged = 0;
  // a runs over the 95 printable characters. b starts one below them, at 0x1F, which stands for no
  // second character, so one-character texts are swept too.
  for (wchar_t a = 0x20; a < 0x7f; ++a) {
    for (wchar_t b = 0x1f; b < 0x7f; ++b) {
      std::wstring text(1, a);
      if (b != 0x1f) text.push_back(b);
      // Texts that are numbers are left to the table: 10 single digits, 140 texts of a digit,
      // sign, dot or space followed by a digit, and 20 texts of a digit followed by a dot or
      // space.
      const bool plainNumber =
          (text.size() == 1 && a >= L'0' && a <= L'9') ||
          (text.size() == 2 && ((a >= L'0' && a <= L'9') || a == L'+' || a == L'-' || a == L'.' || a == L' ') &&
           ((b >= L'0' && b <= L'9') || (b == L'.' && a >= L'0' && a <= L'9') || (b == L' ' && a >= L'0' && a <= L'9')));
      if (plainNumber) continue;
      ++judged;
      EXPECT_EQ(CheckInterval(text), IntervalVerdict::OutOfRange) << "box text \"" << std::string(text.begin(), text.end()) << "\"";
    }
  }
  // Checks that the skip rule does not swallow the sweep: 9,120 texts less 170 skipped leaves
  // 8,950 judged.
  EXPECT_GT(judged, 8000);
}

TEST(KeyFilter, PassesTheTenDigitsOnly) {
  struct KeyCase {
    int code;
    bool passes;
  };
  // Backspace (8) and Enter (13) are refused like every other non-digit, and the int16 extremes
  // are refused too.
  const KeyCase cases[] = {
      {47, false}, {48, true},  {53, true},  {57, true},  {58, false},
      {8, false},  {13, false}, {27, false}, {3, false},  {22, false},
      {24, false}, {26, false}, {32, false}, {46, false}, {44, false},
      {45, false}, {43, false}, {65, false}, {0, false},  {-1, false},
      {-32768, false}, {32767, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(schedule::IsIntervalKey(static_cast<std::int16_t>(c.code)), c.passes) << "key code " << c.code;
  }
}

}  // namespace
