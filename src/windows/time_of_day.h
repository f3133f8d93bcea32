#pragma once

#include <string>

// The local time of day now, hours and minutes, as the user's settings write a short time
// ("14:05", "2:05 PM").
std::wstring LocalTimeOfDay();
