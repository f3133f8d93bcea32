#pragma once

#include <windows.h>

namespace support {

// The ids of the setup window's two timers, as the forms number a window's timers in the order it
// creates them: Timer1, the countdown's second, then Timer2, the minute that counts and saves.
// A test delivers their ticks by these ids; the layout test checks them against the window itself.
inline constexpr WPARAM kSecondTimerId = 1;
inline constexpr WPARAM kMinuteTimerId = 2;

}  // namespace support
