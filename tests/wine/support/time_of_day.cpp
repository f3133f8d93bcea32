/*
 * Turns a SYSTEMTIME into a 64-bit count of 100-nanosecond FILETIME ticks and back, so that local
 * times can be stepped minute by minute. It also writes times and dates with the user's default
 * locale settings. NamesATimeBetween uses both to search a text for "at <time>" at each minute of
 * a range.
 */
#include "support/time_of_day.h"

namespace support {

namespace {

ULONGLONG Ticks(const SYSTEMTIME& time) {
  FILETIME file{};
  SystemTimeToFileTime(&time, &file);
  return (ULONGLONG(file.dwHighDateTime) << 32) | file.dwLowDateTime;
}

SYSTEMTIME FromTicks(ULONGLONG ticks) {
  const FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME time{};
  FileTimeToSystemTime(&file, &time);
  return time;
}

}  // namespace

std::wstring ShortTime(const SYSTEMTIME& moment) {
  wchar_t text[64] = {};
  GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &moment, nullptr, text, 64);
  return text;
}

std::wstring LongDate(const SYSTEMTIME& moment) {
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &moment, nullptr, text, 128, nullptr);
  return text;
}

SYSTEMTIME LocalNow() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now;
}

bool NamesATimeBetween(const std::wstring& text, const SYSTEMTIME& from, const SYSTEMTIME& to) {
  constexpr ULONGLONG kMinute = 60ull * 10'000'000;  // in 100 ns
  // Starts at `from` cut down to its whole minute and includes `to`, so 10:05:30 to 10:07:00
  // checks 10:05, 10:06 and 10:07.
  for (ULONGLONG minute = Ticks(from) / kMinute * kMinute; minute <= Ticks(to); minute += kMinute) {
    if (text.find(L"at " + ShortTime(FromTicks(minute))) != std::wstring::npos) return true;
  }
  return false;
}

}  // namespace support
