#pragma once

#include <windows.h>

namespace support {

// A top-level window of the test's own, brought to the foreground: another program the user works
// in (SolidWorks, say) while the program under test is in the background.
class AnotherProgramInFront {
 public:
  AnotherProgramInFront();
  ~AnotherProgramInFront();
  AnotherProgramInFront(const AnotherProgramInFront&) = delete;
  AnotherProgramInFront& operator=(const AnotherProgramInFront&) = delete;

  HWND Window() const { return window_; }

 private:
  HWND window_;
};

}  // namespace support
