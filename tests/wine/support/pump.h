#pragma once

#include <chrono>
#include <functional>

namespace support {

// Handles this thread's messages for a while, as the program's message loop would (with the
// dialog keyboard for the forms).
void Pump(std::chrono::milliseconds duration);

// Handles messages as above until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace support
