#include "forms/message_box.h"

#include <windows.h>

namespace forms {

namespace {

// Places every dialog box of this thread above all windows that are not top-most as the box is
// initialised. Windows does so itself for MB_TOPMOST; Wine ignores the flag.
LRESULT CALLBACK PlaceDialogsTopMost(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto& sent = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (sent.message == WM_INITDIALOG) {
      SetWindowPos(sent.hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook above on this thread, for the life of the object; none when not asked for.
class TopMostDialogs {
 public:
  explicit TopMostDialogs(bool wanted)
      : hook_(wanted ? SetWindowsHookExW(WH_CALLWNDPROCRET, &PlaceDialogsTopMost, nullptr, GetCurrentThreadId())
                     : nullptr) {}
  ~TopMostDialogs() {
    if (hook_) UnhookWindowsHookEx(hook_);
  }
  TopMostDialogs(const TopMostDialogs&) = delete;
  TopMostDialogs& operator=(const TopMostDialogs&) = delete;

 private:
  HHOOK hook_;
};

bool BelongsToThisProcess(HWND window) {
  DWORD process = 0;
  return window && GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

// The window of another program that has the keyboard as a box opens, given the keyboard back when
// the box has closed. A box that opens while the user types elsewhere may take the keyboard from
// them (Wine lets it, Windows at times); when it closes, the system activates its owner, with the
// owner's focused control, and the next keys meant for the other program would go there instead.
class ForegroundGivenBack {
 public:
  ForegroundGivenBack() {
    const HWND foreground = GetForegroundWindow();
    if (foreground && !BelongsToThisProcess(foreground)) window_ = foreground;
  }
  ~ForegroundGivenBack() {
    // Only from a window of ours: if the user has gone on to a third program, they stay there.
    if (window_ && IsWindow(window_) && BelongsToThisProcess(GetForegroundWindow())) SetForegroundWindow(window_);
  }
  ForegroundGivenBack(const ForegroundGivenBack&) = delete;
  ForegroundGivenBack& operator=(const ForegroundGivenBack&) = delete;

 private:
  HWND window_ = nullptr;
};

}  // namespace

std::int32_t MessageBox(const Form& owner, const std::wstring& prompt, std::int32_t buttons, const std::wstring& title,
                        const std::wstring& helpFile, std::int16_t helpContext) {
  MSGBOXPARAMSW params{};
  params.cbSize = sizeof params;
  params.hwndOwner = owner.hwnd();
  params.hInstance = GetModuleHandleW(nullptr);
  params.lpszText = prompt.c_str();
  params.lpszCaption = title.c_str();
  params.dwStyle = static_cast<DWORD>(buttons) | (helpFile.empty() ? 0 : MB_HELP);
  params.dwContextHelpId = static_cast<DWORD_PTR>(helpContext);
  // A box opened from this box's own message loop is placed top-most too, or it would lie below it.
  const TopMostDialogs topMost((params.dwStyle & MB_TOPMOST) != 0);
  const ForegroundGivenBack foreground;
  return MessageBoxIndirectW(&params);
}

}  // namespace forms
