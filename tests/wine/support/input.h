#pragma once

#include <windows.h>

#include <string>

namespace support {

// Real keyboard input through the system's input queue, so that translation and the windows'
// own keyboard handling run as they do for a user. Each call brings `window` to the foreground
// first.
void PressKey(HWND window, WORD virtualKey, bool shift = false, bool control = false, bool alt = false);
void TypeCharacters(HWND window, const std::wstring& text);  // letters, digits and signs of a US keyboard

// A real click of the left mouse button in the middle of a window, as a user would click it.
void ClickOn(HWND window);

void PutOnClipboard(HWND owner, const std::wstring& text);

}  // namespace support
