/*
 * Finds a process's open message boxes, which are its visible top-level dialog-class windows, by
 * polling for them. AnswerMessageBox reads a box and closes it with its first visible button, and
 * MessageBoxAnswerer runs that on another thread. ReadOpenMessageBox leaves the box open and
 * reports its owner and style.
 */
#include "support/message_boxes.h"

#include "support/wait.h"
#include "support/windows_of.h"

namespace support {

namespace {

constexpr int kMessageTextId = 0xFFFF;

// Reads the title, the owner, the text control when there is one, and the captions of the visible
// Button children in child order; a part that is missing leaves its field empty.
SeenMessageBox Read(HWND box) {
  SeenMessageBox seen;
  seen.title = WindowText(box);
  seen.owner = GetWindow(box, GW_OWNER);
  if (HWND text = GetDlgItem(box, kMessageTextId)) seen.text = WindowText(text);
  for (HWND child : Children(box)) {
    if (ClassOf(child) == L"Button" && IsWindowVisible(child)) seen.buttons.push_back(WindowText(child));
  }
  return seen;
}

HWND FirstOf(const std::vector<HWND>& windows) { return windows.empty() ? nullptr : windows.front(); }

}  // namespace

bool Says(const std::wstring& text, const std::wstring& words) { return text.find(words) != std::wstring::npos; }

std::vector<HWND> OpenMessageBoxes(DWORD processId) {
  std::vector<HWND> boxes;
  for (HWND window : TopLevelWindows(processId, L"#32770")) {
    if (IsWindowVisible(window)) boxes.push_back(window);
  }
  return boxes;
}

bool WaitForMessageBox(DWORD processId, std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return !OpenMessageBoxes(processId).empty(); }, timeout);
}

std::optional<SeenMessageBox> AnswerMessageBox(DWORD processId, std::chrono::milliseconds timeout) {
  HWND box = nullptr;
  // Keeps the box found by the last poll, so a timeout returns nothing and reads nothing.
  if (!WaitUntil([&] { return (box = FirstOf(OpenMessageBoxes(processId))) != nullptr; }, timeout)) return std::nullopt;
  // Read it once it holds its text and a button, however early it was found.
  WaitUntil([&] { return GetDlgItem(box, kMessageTextId) && !Read(box).buttons.empty(); });
  SeenMessageBox seen = Read(box);
  for (HWND child : Children(box)) {
    if (ClassOf(child) == L"Button" && IsWindowVisible(child)) {
      // Posted, not sent, so this thread does not block in the box's handler; the command carries
      // the button's id, as a click would.
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(child), BN_CLICKED), reinterpret_cast<LPARAM>(child));
      break;
    }
  }
  // Wait until it is gone, so that the next box is not mistaken for this one.
  WaitUntil([&] { return !IsWindow(box); });
  return seen;
}

MessageBoxAnswerer::MessageBoxAnswerer(DWORD processId, std::chrono::milliseconds timeout)
    : answer_(std::async(std::launch::async, [=] { return AnswerMessageBox(processId, timeout); })) {}

bool MessageBoxAnswerer::Answered() const {
  // A zero wait only checks readiness, so a call to Seen made after this returns true does not
  // block.
  return answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<MessageBoxStanding> ReadOpenMessageBox(DWORD processId, std::chrono::milliseconds timeout) {
  if (!WaitForMessageBox(processId, timeout)) return std::nullopt;
  MessageBoxStanding standing;
  standing.box = OpenMessageBoxes(processId).front();
  standing.owner = GetWindow(standing.box, GW_OWNER);
  // The box may show a moment before its owner is disabled: wait for that, within the time given.
  if (standing.owner) WaitUntil([&] { return !IsWindowEnabled(standing.owner); }, timeout);
  // Read again after the wait, so a wait that timed out reports the owner as still enabled, and a
  // box with no owner reports false.
  standing.ownerDisabled = standing.owner && !IsWindowEnabled(standing.owner);
  standing.topMost = (GetWindowLongW(standing.box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  return standing;
}

}  // namespace support
