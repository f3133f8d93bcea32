#pragma once

#include <windows.h>

#include <string>

namespace support {

SYSTEMTIME LocalNow();

// Whether the text names, as "at <time>", one of the local times of day from `from` to `to`, each
// written in hours and minutes as the user's settings write a short time ("14:05", "2:05 PM").
bool NamesATimeBetween(const std::wstring& text, const SYSTEMTIME& from, const SYSTEMTIME& to);

}  // namespace support
