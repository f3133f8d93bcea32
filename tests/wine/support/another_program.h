#pragma once

#include <windows.h>

#include <string>

namespace support {

// A top-level window of the test's own, brought to the foreground: another program the user works
// in (SolidWorks, say) while the program under test is in the background. It is a plain text editor,
// so that keys the user types for it show in it once this thread handles its messages.
class AnotherProgramInFront {
 public:
  AnotherProgramInFront();
  ~AnotherProgramInFront();
  AnotherProgramInFront(const AnotherProgramInFront&) = delete;
  AnotherProgramInFront& operator=(const AnotherProgramInFront&) = delete;

  HWND Window() const { return window_; }
  // What has been typed into it: an Enter is "\r\n".
  std::wstring Typed() const;

 private:
  HWND window_;
};

}  // namespace support
