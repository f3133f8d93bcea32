/*
 * Asks the system for a code's message and lets FormatMessageW allocate the buffer, which a
 * unique_ptr takes over at once so LocalFree runs on every return path. Trailing line breaks and
 * spaces are trimmed.
 */
#include "wintext/system_error_text.h"

#include <windows.h>

#include <memory>

namespace wintext {
namespace {

struct LocalFreeDeleter {
  void operator()(wchar_t* buffer) const { LocalFree(buffer); }
};

}  // namespace

std::wstring SystemErrorText(unsigned long code) {
  wchar_t* allocated = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
      reinterpret_cast<wchar_t*>(&allocated), 0, nullptr);
  // FormatMessageW allocates the buffer with LocalAlloc.
  const std::unique_ptr<wchar_t, LocalFreeDeleter> buffer(allocated);
  // A length of zero means the system has no message, and the result is empty text.
  std::wstring text = length ? std::wstring(buffer.get(), length) : std::wstring();
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  return text;
}

}  // namespace wintext
