/*
 * Turns a failed system call into a RuntimeError whose text names the operation, the decimal error
 * code and the system's own text for that code.
 */
#include "forms/runtime_error.h"

#include <windows.h>

#include <cstdio>

#include "wintext/system_error_text.h"
#include "wintext/utf8.h"

namespace forms {

void ThrowLastError(std::string_view operation) {
  // Read first, before any other call can replace the thread's last error.
  const DWORD code = GetLastError();
  char number[16];
  std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(code));
  std::string message(operation);
  message += " failed (error ";
  message += number;
  message += ")";
  const std::wstring systemText = wintext::SystemErrorText(code);
  if (!systemText.empty()) message += ": " + wintext::ToUtf8(systemText);
  throw RuntimeError(message);
}

}  // namespace forms
