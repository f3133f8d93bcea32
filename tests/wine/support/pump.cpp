#include "support/pump.h"

#include <windows.h>

#include "support/wait.h"

namespace support {

namespace {

void HandlePending() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;  // the last form went; the test decides what follows
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Handles what is waiting, then waits until something more arrives or a moment has passed.
void PumpAWhile() {
  HandlePending();
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
}

}  // namespace

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  return Poll(condition, timeout, PumpAWhile);
}

bool PumpUntilHandled(std::chrono::milliseconds timeout) {
  // SendInput queues its keys before it returns, so they show here until they are handled.
  return PumpUntil([] { return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) == 0; }, timeout);
}

}  // namespace support
