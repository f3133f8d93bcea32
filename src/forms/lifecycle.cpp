#include "forms/lifecycle.h"

#include <windows.h>

#include <string>

#include "forms/form.h"
#include "wintext/utf8.h"

namespace forms {

namespace {

// One message, as the message loop handles it. The forms get the keyboard of a dialog: Tab between
// controls, access keys, and Enter and Esc sent as IDOK and IDCANCEL.
void Handle(MSG& message) {
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (Form::FromWindow(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Handle(message);
  return static_cast<int>(message.wParam);
}

void HandleQueuedInput() {
  // The input, and what handling it posts in turn: the characters of keys (an access key such as
  // Alt+S comes as a posted WM_SYSCHAR) and the close command of Alt+F4.
  const auto next = [](MSG& message) {
    return PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT) ||
           PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) ||
           PeekMessageW(&message, nullptr, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE);
  };
  MSG message{};
  while (next(message)) Handle(message);
}

void End() { ExitProcess(0); }

void ReportRuntimeFailure(std::string_view what) noexcept {
  // The report is modal; no tick may run behind it. Stopping them cannot throw: a throw here,
  // inside the handling of a failure, would end the process before the user sees the report.
  Form::StopAllTimers();
  const std::wstring text = L"Run-time error:\n\n" + wintext::FromUtf8(what) + L"\n\nVarnoke has to stop.";
  MessageBoxW(nullptr, text.c_str(), L"Varnoke", MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  ExitProcess(1);
}

}  // namespace forms
