#pragma once

#include <chrono>
#include <functional>

namespace support {

// Handles this thread's messages, as the program's message loop would (with the dialog keyboard for
// the forms), until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Handles messages as above until none waits for this thread: no input, no posted and no sent
// message. Real input a test has sent to this thread's windows is handled when it returns, and so
// is what a window's showing brought. Painting and timers are not waited for.
bool PumpUntilHandled(std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace support
