#pragma once

#include <windows.h>

#include <string>

// The local time now.
SYSTEMTIME LocalNow();

// When something happened, as a message written at `now` tells it, in the user's formats: the time
// of day in hours and minutes ("14:05", "2:05 PM"), followed by the date when it happened on another
// day ("5:35 PM on Friday, December 11, 2026"), so that a message read after a weekend says which day.
std::wstring WhenText(const SYSTEMTIME& moment, const SYSTEMTIME& now);
