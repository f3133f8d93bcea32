/*
 * Creates a visible, unowned multi-line Edit control as a top-level window, brings it to the
 * foreground, destroys it on destruction and reads its text through WindowText.
 */
#include "support/another_program.h"

#include "support/windows_of.h"

namespace support {

AnotherProgramInFront::AnotherProgramInFront()
    : window_(CreateWindowExW(0, L"Edit", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, 300,
                              200, 300, 200, nullptr, nullptr, nullptr, nullptr)) {
  SetForegroundWindow(window_);
}

AnotherProgramInFront::~AnotherProgramInFront() {
  if (window_) DestroyWindow(window_);
}

std::wstring AnotherProgramInFront::Typed() const { return WindowText(window_); }

}  // namespace support
