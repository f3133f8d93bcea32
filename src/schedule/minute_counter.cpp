/*
 * Does the minute counter's arithmetic. Every numeric result passes through Checked, which throws
 * std::domain_error on NaN or infinity.
 */
#include "schedule/minute_counter.h"

#include <cmath>
#include <stdexcept>

#include "schedule/conversions.h"

namespace schedule {

namespace {

double Checked(double value, const char* what) {
  if (!std::isfinite(value)) throw std::domain_error(what);
  return value;
}

}  // namespace

double MinutesLeft(double interval, double times) {
  return Checked(interval - (times - 1.0), "the minutes left are not a finite number");
}

std::wstring CountdownText(double interval, double times) {
  return L"Minutes to next save: " + DoubleToText(MinutesLeft(interval, times));
}

// Written as a negation, so a NaN argument counts as a save that is due.
bool SaveIsDue(double interval, double times) { return !(interval > times); }

double NextMinute(double times) {
  return Checked(times + 1.0, "the minute counter is not a finite number");
}

}  // namespace schedule
