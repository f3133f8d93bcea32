#pragma once

#include <windows.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct SeenMessageBox {
  std::wstring title;
  std::wstring text;
  std::vector<std::wstring> buttons;  // the visible ones
  HWND owner = nullptr;
};

// Whether a box's text holds the words, anywhere in it.
bool Says(const std::wstring& text, const std::wstring& words);

// Waits for a message box of the process, reads it and closes it with its first button.
std::optional<SeenMessageBox> AnswerMessageBox(DWORD processId,
                                               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Answers the next message box from another thread, while this one runs the code that shows it.
class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(DWORD processId = GetCurrentProcessId(),
                              std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Whether the box has been answered (or the wait for it is over).
  bool Answered() const;
  std::optional<SeenMessageBox> Seen() { return answer_.get(); }

 private:
  std::future<std::optional<SeenMessageBox>> answer_;
};

// The message boxes of a process that are open now.
std::vector<HWND> OpenMessageBoxes(DWORD processId);

// Waits until the process shows a message box; false when none came in time.
bool WaitForMessageBox(DWORD processId, std::chrono::milliseconds timeout = std::chrono::seconds(10));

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
