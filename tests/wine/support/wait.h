#pragma once

#include <chrono>
#include <functional>

namespace support {

// Tries `condition` until it holds or `timeout` has passed, and returns whether it holds. Between
// two tries it runs `between`, which waits a little: sleeps, or handles this thread's messages.
// Every wait of the tests is for a condition, never for a guessed time; its limit is generous, so
// that only a real fault reaches it, however slow the machine.
bool Poll(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
          const std::function<void()>& between);

// Polls every `pause` without handling messages.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10),
               std::chrono::milliseconds pause = std::chrono::milliseconds(10));

}  // namespace support
