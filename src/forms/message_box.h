#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "forms/form.h"

// The forms runtime names its message box as the forms do; the system header's macro of the same
// name is not used in this program.
#undef MessageBox

namespace forms {

// The forms' message box: modal to its owner, which is disabled while the box is open, with the
// given buttons and title. The owner is named, not taken from whichever window is active: while the
// user works in another program no window of ours is active, and a box without an owner may open
// behind that program; and if the box takes the keyboard from that program, the program gets it back
// when the box closes. The help file and context are passed to the system; with no help file no
// Help button appears. Returns the button that closed the box.
std::int32_t MessageBox(const Form& owner, const std::wstring& prompt, std::int32_t buttons, const std::wstring& title,
                        const std::wstring& helpFile, std::int16_t helpContext);

}  // namespace forms
