#include "support/another_program.h"

namespace support {

AnotherProgramInFront::AnotherProgramInFront()
    : window_(CreateWindowExW(0, L"Static", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 200, 300, 200,
                              nullptr, nullptr, nullptr, nullptr)) {
  SetForegroundWindow(window_);
}

AnotherProgramInFront::~AnotherProgramInFront() {
  if (window_) DestroyWindow(window_);
}

}  // namespace support
