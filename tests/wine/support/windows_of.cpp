/*
 * Finds and reads windows for the tests, including windows of another process. Top-level windows
 * are listed by process and class, children are walked in stacking order, and texts are read
 * through messages. The two form finders tell the program's forms apart only by whether a form
 * holds an Edit child.
 */
#include "support/windows_of.h"

namespace support {

std::wstring WindowText(HWND window) {
  // WM_GETTEXT works across processes, unlike GetWindowText for another process's controls.
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  // The extra character leaves room for the terminating null that WM_GETTEXT writes; the string is
  // then cut to the count reported as copied.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  // Longer class names are cut to 63 characters, so a comparison with a longer name never matches.
  GetClassNameW(window, name, 64);
  return name;
}

std::vector<HWND> TopLevelWindows(DWORD processId, const std::wstring& windowClass) {
  struct Search {
    DWORD processId;
    const std::wstring* windowClass;
    std::vector<HWND> found;
  } search{processId, &windowClass, {}};
  EnumWindows(
      [](HWND window, LPARAM parameter) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(parameter);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s.processId && (s.windowClass->empty() || ClassOf(window) == *s.windowClass)) {
          s.found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindSetupWindow(DWORD processId) {
  for (HWND form : TopLevelWindows(processId, L"Varnoke.Form")) {
    if (ChildOfClass(form, L"Edit")) return form;
  }
  return nullptr;
}

HWND FindStatusWindow(DWORD processId) {
  for (HWND form : TopLevelWindows(processId, L"Varnoke.Form")) {
    if (!ChildOfClass(form, L"Edit")) return form;
  }
  return nullptr;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

HWND ChildWithText(HWND parent, const std::wstring& text) {
  for (HWND child : Children(parent)) {
    if (WindowText(child) == text) return child;
  }
  return nullptr;
}

HWND ChildOfClass(HWND parent, const std::wstring& windowClass) {
  for (HWND child : Children(parent)) {
    if (ClassOf(child) == windowClass) return child;
  }
  return nullptr;
}

RECT BoxInParent(HWND child) {
  RECT box{};
  GetWindowRect(child, &box);
  // The RECT's two corners are mapped as two POINTs from screen coordinates to the parent's client
  // area.
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
  return box;
}

HWND FocusOfThread(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

}  // namespace support
