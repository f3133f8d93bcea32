#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace support {

// Real keyboard input through the system's input queue, so that translation and the windows'
// own keyboard handling run as they do for a user. Each call brings `window` to the foreground
// first.
void PressKey(HWND window, WORD virtualKey, bool shift = false, bool control = false, bool alt = false);
void TypeCharacters(HWND window, const std::wstring& text);  // letters, digits and signs of a US keyboard
// A key typed to whatever window has the keyboard now, as by a user who types without looking up;
// or only its press, or only its release, as by a user who holds the key.
void PressKeyWhereTheKeyboardIs(WORD virtualKey);
void SendKey(WORD virtualKey, bool up);

// A real click of the left mouse button in the middle of a window, as a user would click it, or at a
// point of the screen.
void ClickOn(HWND window);
void ClickAt(POINT screen);

// A point of the window's close box, as the window itself tells it (Wine draws the title bar when
// no window manager does); nothing when the window has none.
std::optional<POINT> CloseBoxOf(HWND window);

void PutOnClipboard(HWND owner, const std::wstring& text);

}  // namespace support
