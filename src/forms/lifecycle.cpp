#include "forms/lifecycle.h"

#include <windows.h>

#include <string>

#include "forms/form.h"
#include "wintext/utf8.h"

namespace forms {

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // The forms get the keyboard of a dialog: Tab between controls, access keys, and Enter and
    // Esc sent as IDOK and IDCANCEL.
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (Form::FromWindow(root) && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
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
