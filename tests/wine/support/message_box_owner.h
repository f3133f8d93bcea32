#pragma once

#include <windows.h>

#include <chrono>
#include <optional>

namespace support {

// How an open message box stands among the windows: the window that owns it, whether that owner
// is disabled while the box is open (as a modal box's owner is), and whether the box is top-most.
struct MessageBoxStanding {
  HWND box = nullptr;
  HWND owner = nullptr;
  bool ownerDisabled = false;
  bool topMost = false;
};

// Waits for a message box of the process and reads how it stands, leaving it open. Nothing when no
// box came in time.
std::optional<MessageBoxStanding> ReadOpenMessageBox(DWORD processId,
                                                     std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace support
