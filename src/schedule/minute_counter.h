#pragma once

#include <string>

namespace schedule {

// The minute counter `times` holds the running minute of the current interval, counted from 1:
// 1 in the first minute after the start or after a save, the interval's own number in the last
// minute before the next save. These functions hold its arithmetic; each throws
// std::domain_error when a result is not a finite number.

// Minutes left until the next save: interval - (times - 1).
double MinutesLeft(double interval, double times);

// "Minutes to next save: " followed by the minutes left.
std::wstring CountdownText(double interval, double times);

// A save is due when the interval is not greater than the running minute.
bool SaveIsDue(double interval, double times);

// The counter after one more minute.
double NextMinute(double times);

}  // namespace schedule
