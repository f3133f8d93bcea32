#include "windows/time_of_day.h"

#include <cwchar>

namespace {

bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b) {
  return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

// A message must not fail over how it writes a time: where the user's format cannot be had, the
// numbers are written plainly.
std::wstring TimeOfDay(const SYSTEMTIME& moment) {
  wchar_t text[64] = {};
  if (GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &moment, nullptr, text, 64) == 0) {
    std::swprintf(text, 64, L"%02u:%02u", static_cast<unsigned>(moment.wHour), static_cast<unsigned>(moment.wMinute));
  }
  return text;
}

std::wstring Date(const SYSTEMTIME& moment) {
  wchar_t text[128] = {};
  if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &moment, nullptr, text, 128, nullptr) == 0) {
    std::swprintf(text, 128, L"%04u-%02u-%02u", static_cast<unsigned>(moment.wYear),
                  static_cast<unsigned>(moment.wMonth), static_cast<unsigned>(moment.wDay));
  }
  return text;
}

}  // namespace

SYSTEMTIME LocalNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now;
}

std::wstring WhenText(const SYSTEMTIME& moment, const SYSTEMTIME& now) {
  if (SameDay(moment, now)) return TimeOfDay(moment);
  return TimeOfDay(moment) + L" on " + Date(moment);
}
