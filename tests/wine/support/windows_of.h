#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace support {

std::wstring WindowText(HWND window);
std::wstring ClassOf(HWND window);

// The top-level windows of a process, of one window class (all classes when empty).
std::vector<HWND> TopLevelWindows(DWORD processId, const std::wstring& windowClass = L"");

// The program's forms by what they hold: the setup window has the interval box (an Edit), the
// status window has none. Null when there is no such window.
HWND FindSetupWindow(DWORD processId);
HWND FindStatusWindow(DWORD processId);

// The direct children of a window, in their stacking order (top first).
std::vector<HWND> Children(HWND parent);
HWND ChildWithText(HWND parent, const std::wstring& text);
HWND ChildOfClass(HWND parent, const std::wstring& windowClass);

// A child's box in its parent's client coordinates, in pixels.
RECT BoxInParent(HWND child);

// The window that has the keyboard focus in the thread that owns `window`.
HWND FocusOfThread(HWND window);

}  // namespace support
