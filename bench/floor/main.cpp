// The floor of the benchmark: the least any periodic saver must do. One window, a label, a one-second
// timer that writes the label and a one-minute timer that counts the minutes. Nothing else, so that
// what Varnoke costs beyond it is what Varnoke itself adds.
#include <windows.h>

#include <cwchar>

#include "timers.h"

namespace {

using floor_timers::kMinuteTimerId;
using floor_timers::kSecondTimerId;

constexpr wchar_t kClassName[] = L"Varnoke.Floor";

struct Count {
  HWND label = nullptr;
  unsigned minutes = 0;
  unsigned seconds = 0;
};
Count count;

void Timer1_Timer() {
  ++count.seconds;
  wchar_t text[32];
  std::swprintf(text, 32, L"%u:%02u", count.minutes, count.seconds % 60);
  SetWindowTextW(count.label, text);
}

void Timer2_Timer(HWND window) {
  ++count.minutes;
  // The caption carries the minute count, so that the benchmark can see when the minute timer
  // fires without sending the program anything.
  wchar_t caption[32];
  std::swprintf(caption, 32, L"Floor %u", count.minutes);
  SetWindowTextW(window, caption);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      count.label = CreateWindowExW(0, L"Static", L"0:00", WS_CHILD | WS_VISIBLE | SS_CENTER, 10, 10, 160, 20, window,
                                    nullptr, nullptr, nullptr);
      SetTimer(window, kSecondTimerId, 1000, nullptr);
      SetTimer(window, kMinuteTimerId, 60000, nullptr);
      return 0;
    case WM_TIMER:
      if (wParam == kSecondTimerId) Timer1_Timer();
      if (wParam == kMinuteTimerId) Timer2_Timer(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  // The system destroys the window, its label and its timers when the window is closed.
  const HWND window = CreateWindowExW(0, kClassName, L"Floor 0", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                      200, 100, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
