#include "schedule/conversions.h"

#include <charconv>
#include <string>

namespace schedule {

std::int16_t CharCode(std::wstring_view text) {
  return text.empty() ? std::int16_t{0} : static_cast<std::int16_t>(text.front());
}

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

std::optional<double> TextToDouble(std::wstring_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == L'+' || text.front() == L'-')) {
    negative = text.front() == L'-';
    text.remove_prefix(1);
  }

  // Only digits and one decimal point may remain; checked here so that from_chars never sees
  // the exponents, "inf" or "nan" that it would otherwise accept.
  std::string ascii;
  int digits = 0;
  int points = 0;
  for (wchar_t c : text) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == L'.') {
      ++points;
    } else {
      return std::nullopt;
    }
    ascii.push_back(static_cast<char>(c));
  }
  if (digits == 0 || points > 1) return std::nullopt;

  double value = 0.0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value,
                                            std::chars_format::fixed);
  if (error != std::errc{} || end != ascii.data() + ascii.size()) return std::nullopt;
  return negative ? -value : value;
}

std::wstring DoubleToText(double value) {
  if (value == 0.0) value = 0.0;  // drops the sign of -0.0
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;  // 32 characters hold every double's shortest form
  return std::wstring(buffer, end);
}

}  // namespace schedule
