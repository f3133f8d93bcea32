#pragma once

#include <windows.h>

#include <chrono>

namespace host {

// How long a call that SolidWorks answers with "busy" (as it does while it shows a modal dialog) is
// tried again before it counts as failed. Ten seconds is what automation clients conventionally wait.
struct BusyRetry {
  std::chrono::milliseconds limit{10'000};
  std::chrono::milliseconds pause{100};
};

inline bool IsBusyAnswer(HRESULT result) {
  return result == RPC_E_CALL_REJECTED || result == RPC_E_SERVERCALL_RETRYLATER;
}

// Makes the call, and makes it again while the answer is "busy" and the limit has not passed. The
// retry is our own loop because COM's message filter retry is not honoured everywhere (Wine never
// asks the client's filter). The thread sleeps rather than pumping messages, so that no timer tick
// can start a second save while this one waits.
template <class Call>
HRESULT RetryWhileBusy(const BusyRetry& busy, Call&& call) {
  const auto deadline = std::chrono::steady_clock::now() + busy.limit;
  for (;;) {
    const HRESULT result = call();
    if (!IsBusyAnswer(result) || std::chrono::steady_clock::now() >= deadline) return result;
    Sleep(static_cast<DWORD>(busy.pause.count()));
  }
}

}  // namespace host
