#pragma once

#include <string>

namespace wintext {

// The system's own text for a Win32 or COM error code, without the trailing line break; empty
// when the system has none.
std::wstring SystemErrorText(unsigned long code);

}  // namespace wintext
