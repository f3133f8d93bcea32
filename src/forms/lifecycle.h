#pragma once

#include <string_view>

namespace forms {

// Runs the window thread's message loop until no form is loaded any more; returns the exit code.
int RunMessageLoop();

// Handles the keyboard and mouse input that waits in the window thread's queue, as the message loop
// would, and returns once none is left; other messages stay queued. For a handler that has kept the
// thread busy (waiting on another program) and is about to open a modal box: input queued for a
// window that the box disables would otherwise be dropped.
void HandleQueuedInput();

// Ends the process at once: no further handler runs.
[[noreturn]] void End();

// The run-time failure report: stops every timer, tells the user what failed and ends the
// process with a non-zero exit code. `what` is UTF-8.
[[noreturn]] void ReportRuntimeFailure(std::string_view what) noexcept;

// Runs a handler; a failure that escapes it is reported as above. Every callback from Windows
// into the program's handlers goes through here, so no exception crosses a Win32 frame.
template <class Handler>
void RunHandler(Handler&& handler) noexcept;

}  // namespace forms

#include <exception>

namespace forms {

template <class Handler>
void RunHandler(Handler&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& failure) {
    ReportRuntimeFailure(failure.what());
  } catch (...) {
    ReportRuntimeFailure("an unknown failure");
  }
}

}  // namespace forms
