#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The forms runtime names its message box as the forms do; the system header's macro of the same
// name is not used in this program.
#undef MessageBox

namespace forms {

// The forms' message box: modal to the active window, with the given buttons and title. The help
// file and context are passed to the system; with no help file no Help button appears. Returns the
// button that closed the box.
std::int32_t MessageBox(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title,
                        const std::wstring& helpFile, std::int16_t helpContext);

}  // namespace forms
