#include "forms/message_box.h"

#include <windows.h>

namespace forms {

std::int32_t MessageBox(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title,
                        const std::wstring& helpFile, std::int16_t helpContext) {
  MSGBOXPARAMSW params{};
  params.cbSize = sizeof params;
  params.hwndOwner = GetActiveWindow();
  params.hInstance = GetModuleHandleW(nullptr);
  params.lpszText = prompt.c_str();
  params.lpszCaption = title.c_str();
  params.dwStyle = static_cast<DWORD>(buttons) | (helpFile.empty() ? 0 : MB_HELP);
  params.dwContextHelpId = static_cast<DWORD_PTR>(helpContext);
  return MessageBoxIndirectW(&params);
}

}  // namespace forms
