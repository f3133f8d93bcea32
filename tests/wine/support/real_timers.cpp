/*
 * Loads the filter DLL and places its message hook on the target window's thread; the destructor
 * unhooks first, then unloads.
 */
#include "support/real_timers.h"

#include <stdexcept>

#include "support/beside_this_test.h"

namespace support {

RealTimersSilenced::RealTimersSilenced(HWND windowOfThread) {
  filter_ = LoadLibraryW(BesideThisTest(L"real_timer_filter.dll").c_str());
  if (!filter_) throw std::runtime_error("real_timer_filter.dll could not be loaded");
  const auto procedure = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(filter_, "DropRealTimerTicks")));
  const DWORD thread = GetWindowThreadProcessId(windowOfThread, nullptr);
  // A missing export or an unknown thread leaves no hook, and the library is freed before the
  // throw.
  hook_ = procedure && thread ? SetWindowsHookExW(WH_GETMESSAGE, procedure, filter_, thread) : nullptr;
  if (!hook_) {
    FreeLibrary(filter_);
    throw std::runtime_error("the program's timers could not be silenced");
  }
}

RealTimersSilenced::~RealTimersSilenced() {
  UnhookWindowsHookEx(hook_);
  FreeLibrary(filter_);
}

}  // namespace support
