#pragma once

#include <string>
#include <string_view>

namespace forms {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// The system's own text for a Win32 or COM error code, without the trailing line break.
std::wstring SystemErrorText(unsigned long code);

}  // namespace forms
