/*
 * Table tests for the schedule conversions; each failing case is printed with its text or value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "schedule/conversions.h"

namespace {

using schedule::DoubleToText;
using schedule::TextToDouble;

// Cuts each wide character down to a byte. This is enough for the failure messages, since every
// case is ASCII except one.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(TextToDouble, ReadsNumbersAndRefusesTheRest) {
  struct Case {
    std::wstring text;
    std::optional<double> value;
  };
  // Spaces may surround a number but may not split the sign from the digits, as "- 3" shows.
  // Exponents, hex, commas, inf and nan are refused.
  const Case cases[] = {
      {L"5", 5.0},       {L"05", 5.0},     {L"60", 60.0},    {L"0", 0.0},
      {L" 7 ", 7.0},     {L"\t12", 12.0},  {L"-3", -3.0},    {L"+8", 8.0},
      {L"2.5", 2.5},     {L".5", 0.5},     {L"5.", 5.0},     {L"- 3", std::nullopt},
      {L"", std::nullopt},   {L" ", std::nullopt},   {L"abc", std::nullopt}, {L"1a", std::nullopt},
      {L"1,5", std::nullopt}, {L"--1", std::nullopt}, {L"1e3", std::nullopt}, {L"0x1", std::nullopt},
      {L".", std::nullopt},  {L"1.2.3", std::nullopt}, {L"inf", std::nullopt}, {L"nan", std::nullopt},
      {L"+", std::nullopt},  {L"\x0665", std::nullopt},  // an Arabic-Indic digit is not ours to read
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToDouble(c.text), c.value) << "text \"" << Narrow(c.text) << "\"";
  }
}

TEST(DoubleToText, WholeNumbersGiveTheirDigitsOnly) {
  struct Case {
    double value;
    std::wstring text;
  };
  // -0.0 prints as 0, not -0, and whole numbers carry no decimal point.
  const Case cases[] = {
      {1.0, L"1"}, {5.0, L"5"}, {60.0, L"60"}, {0.0, L"0"}, {-0.0, L"0"}, {-4.0, L"-4"}, {2.5, L"2.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DoubleToText(c.value), c.text) << "value " << c.value;
  }
}

TEST(CharCode, GivesTheFirstCharactersCode) {
  EXPECT_EQ(schedule::CharCode(L"0"), 48);
  EXPECT_EQ(schedule::CharCode(L"9"), 57);
  // Only the first character counts, so "95" gives the code of '9'. Empty text gives 0.
  EXPECT_EQ(schedule::CharCode(L"95"), 57);
  EXPECT_EQ(schedule::CharCode(L""), 0);
}

}  // namespace
