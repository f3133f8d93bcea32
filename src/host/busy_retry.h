#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace host {

// How long a save may wait on SolidWorks answering "busy" (as it does while it shows a modal
// dialog) before it counts as failed, and how long it pauses between tries. The limit bounds the
// whole save, all its calls together: a save makes up to seven calls, and a limit for each would
// let one save hold the window thread for minutes. Ten seconds is what automation clients
// conventionally wait.
struct BusyRetry {
  std::chrono::milliseconds limit{10'000};
  std::chrono::milliseconds pause{100};
};

inline bool IsBusyAnswer(HRESULT result) {
  return result == RPC_E_CALL_REJECTED || result == RPC_E_SERVERCALL_RETRYLATER;
}

// One save's deadline: taken when the save starts, before its first call, and shared by every
// call of that save.
class BusyDeadline {
 public:
  explicit BusyDeadline(const BusyRetry& busy)
      : busy_(busy), until_(std::chrono::steady_clock::now() + busy.limit) {}

  const BusyRetry& Retry() const { return busy_; }
  bool Passed() const { return std::chrono::steady_clock::now() >= until_; }
  // Waits before the next try, never past the deadline.
  void Pause() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until_ - std::chrono::steady_clock::now());
    Sleep(static_cast<DWORD>(std::clamp(left, std::chrono::milliseconds(0), busy_.pause).count()));
  }

 private:
  BusyRetry busy_;
  std::chrono::steady_clock::time_point until_;
};

// Makes the call, and makes it again while the answer is "busy" and the save's deadline has not
// passed; every call is made at least once. The retry is our own loop because COM's message filter
// retry is not honoured everywhere (Wine never asks the client's filter). The thread sleeps rather
// than pumping messages, so that no timer tick can start a second save while this one waits.
template <class Call>
HRESULT RetryWhileBusy(const BusyDeadline& deadline, Call&& call) {
  for (;;) {
    const HRESULT result = call();
    if (!IsBusyAnswer(result) || deadline.Passed()) return result;
    deadline.Pause();
  }
}

}  // namespace host
