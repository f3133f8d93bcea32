#include "forms/runtime_error.h"

#include <windows.h>

#include <cstdio>

#include "forms/text.h"

namespace forms {

void ThrowLastError(std::string_view operation) {
  const DWORD code = GetLastError();
  char number[16];
  std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(code));
  std::string message(operation);
  message += " failed (error ";
  message += number;
  message += ")";
  const std::wstring systemText = SystemErrorText(code);
  if (!systemText.empty()) message += ": " + ToUtf8(systemText);
  throw RuntimeError(message);
}

}  // namespace forms
