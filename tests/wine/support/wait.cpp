/*
 * Tries a condition until a steady-clock deadline passes; WaitUntil makes the step between tries a
 * sleep.
 */
#include "support/wait.h"

#include <thread>

namespace support {

bool Poll(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
          const std::function<void()>& between) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The condition is tried before the deadline check, so one that already holds returns true
    // even with a zero timeout.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    between();
  }
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds pause) {
  return Poll(condition, timeout, [pause] { std::this_thread::sleep_for(pause); });
}

}  // namespace support
