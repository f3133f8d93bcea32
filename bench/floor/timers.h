#pragma once

#include <windows.h>

// The floor's two timers, shared by the floor program and the driver that ticks it.
namespace floor_timers {

inline constexpr UINT_PTR kSecondTimerId = 1;
inline constexpr UINT_PTR kMinuteTimerId = 2;

}  // namespace floor_timers
