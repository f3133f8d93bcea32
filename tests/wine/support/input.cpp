#include "support/input.h"

#include <algorithm>
#include <vector>

namespace support {

namespace {

INPUT Key(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void PressKey(HWND window, WORD virtualKey, bool shift, bool control, bool alt) {
  SetForegroundWindow(window);
  std::vector<WORD> modifiers;
  if (shift) modifiers.push_back(VK_SHIFT);
  if (control) modifiers.push_back(VK_CONTROL);
  if (alt) modifiers.push_back(VK_MENU);
  // Wine sets Shift, Ctrl and Alt to what the X server says when a window of a program gets the X
  // focus or the pointer, and the X server never saw the keys sent here: a modifier can be let go
  // of between its press and the key's, and the key then goes alone (seen in about one Alt chord
  // in twenty to a window just shown). The chord goes again while its window still waits for it.
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::vector<INPUT> down;
    for (WORD modifier : modifiers) down.push_back(Key(modifier, false));
    down.push_back(Key(virtualKey, false));
    SendInput(static_cast<UINT>(down.size()), down.data(), sizeof(INPUT));
    const bool held = std::all_of(modifiers.begin(), modifiers.end(),
                                  [](WORD modifier) { return GetAsyncKeyState(modifier) < 0; });
    std::vector<INPUT> up{Key(virtualKey, true)};
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
      up.push_back(Key(*modifier, true));
    }
    SendInput(static_cast<UINT>(up.size()), up.data(), sizeof(INPUT));
    if (held || GetForegroundWindow() != GetAncestor(window, GA_ROOT)) return;
  }
}

void PressKeyWhereTheKeyboardIs(WORD virtualKey) {
  SendKey(virtualKey, false);
  SendKey(virtualKey, true);
}

void SendKey(WORD virtualKey, bool up) {
  INPUT key = Key(virtualKey, up);
  SendInput(1, &key, sizeof key);
}

void TypeCharacters(HWND window, const std::wstring& text) {
  for (wchar_t c : text) {
    const SHORT scan = VkKeyScanW(c);
    PressKey(window, LOBYTE(scan), (HIBYTE(scan) & 1) != 0);
  }
}

void ClickOn(HWND window) {
  RECT box{};
  GetWindowRect(window, &box);
  ClickAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

void ClickAt(POINT screen) {
  // Absolute positions are given in 65536ths of the screen.
  const auto scaled = [](LONG pixel, int size) { return static_cast<LONG>((pixel * 65536LL + size - 1) / size); };
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dx = scaled(screen.x, GetSystemMetrics(SM_CXSCREEN));
  inputs[0].mi.dy = scaled(screen.y, GetSystemMetrics(SM_CYSCREEN));
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, inputs, sizeof(INPUT));
}

std::optional<POINT> CloseBoxOf(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const auto hitsClose = [window](LONG x, LONG y) {
    DWORD_PTR hit = HTNOWHERE;
    return SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_BLOCK, 10'000, &hit) && hit == HTCLOSE;
  };
  // Along the middle of the title bar, from the right: the middle of the stretch that is the box.
  const LONG y = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  LONG right = frame.right - 1;
  while (right > frame.left && !hitsClose(right, y)) --right;
  if (right == frame.left) return std::nullopt;
  LONG left = right;
  while (left > frame.left && hitsClose(left - 1, y)) --left;
  return POINT{(left + right) / 2, y};
}

void PutOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* target = GlobalLock(memory)) {
      memcpy(target, text.c_str(), bytes);
      GlobalUnlock(memory);
      // The clipboard owns the memory once SetClipboardData succeeds.
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

}  // namespace support
