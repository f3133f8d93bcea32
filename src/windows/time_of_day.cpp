#include "windows/time_of_day.h"

#include <windows.h>

#include <cwchar>

std::wstring LocalTimeOfDay() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  wchar_t text[64] = {};
  if (GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &now, nullptr, text, 64) == 0) {
    // A report must not fail over how it writes the time.
    std::swprintf(text, 64, L"%02u:%02u", static_cast<unsigned>(now.wHour), static_cast<unsigned>(now.wMinute));
  }
  return text;
}
