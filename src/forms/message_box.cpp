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
  return MessageBoxIndirectW(&params);
}

}  // namespace forms
