#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

// A run-time failure: a window, control or timer operation that failed, or anything else the
// program cannot go on from. It travels out of the handler to the window procedure, where the
// failure is reported and the process ends. The text is UTF-8.
class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws a RuntimeError naming the operation and the system's own text for GetLastError().
[[noreturn]] void ThrowLastError(std::string_view operation);

// The failed-call check: throws when a window, control or timer operation reports failure.
inline void CheckCall(bool succeeded, std::string_view operation) {
  if (!succeeded) ThrowLastError(operation);
}

}  // namespace forms
