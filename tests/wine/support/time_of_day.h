#pragma once

#include <windows.h>

#include <string>

namespace support {

SYSTEMTIME LocalNow();

// A moment as the user's settings write it: its time of day in hours and minutes ("14:05",
// "2:05 PM"), and its day in full ("Friday, December 11, 2026").
std::wstring ShortTime(const SYSTEMTIME& moment);
std::wstring LongDate(const SYSTEMTIME& moment);

// Whether the text names, as "at <time>", one of the local times of day from `from` to `to`, each
// written in hours and minutes as the user's settings write a short time ("14:05", "2:05 PM").
bool NamesATimeBetween(const std::wstring& text, const SYSTEMTIME& from, const SYSTEMTIME& to);

}  // namespace support
