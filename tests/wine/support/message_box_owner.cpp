#include "support/message_box_owner.h"

#include <thread>

#include "support/message_boxes.h"

namespace support {

std::optional<MessageBoxStanding> ReadOpenMessageBox(DWORD processId, std::chrono::milliseconds timeout) {
  if (!WaitForMessageBox(processId, timeout)) return std::nullopt;
  MessageBoxStanding standing;
  standing.box = OpenMessageBoxes(processId).front();
  standing.owner = GetWindow(standing.box, GW_OWNER);
  // The box may show a moment before its owner is disabled: wait for that, within the time given.
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (standing.owner && IsWindowEnabled(standing.owner) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  standing.ownerDisabled = standing.owner && !IsWindowEnabled(standing.owner);
  standing.topMost = (GetWindowLongW(standing.box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  return standing;
}

}  // namespace support
