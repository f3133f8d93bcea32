// A message hook that a test places on the program's window thread: it turns every tick of the
// program's own window timers into a message that does nothing, so that the ticks a test delivers
// are the only clock the program sees, however long the test runs. Ticks a test sends are not
// retrieved from the queue and never pass through here.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK DropRealTimerTicks(int code, WPARAM removal, LPARAM message) {
  if (code == HC_ACTION) {
    auto& retrieved = *reinterpret_cast<MSG*>(message);
    // A timer set without a callback; one with a callback is not the program's window timer.
    if (retrieved.message == WM_TIMER && retrieved.lParam == 0) retrieved.message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, removal, message);
}
