#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace host {

// How long a save may wait on SolidWorks answering "busy" (as it does while it shows a modal
// dialog) before it counts as failed, and how long it pauses between tries. The limit bounds the
// busy waits of the whole save, all its calls together: a save makes up to seven calls, and a limit
// for each would let one save hold the window thread for minutes. Ten seconds is what automation
// clients conventionally wait.
struct BusyRetry {
  std::chrono::milliseconds limit{10'000};
  std::chrono::milliseconds pause{100};
};

inline bool IsBusyAnswer(HRESULT result) {
  return result == RPC_E_CALL_REJECTED || result == RPC_E_SERVERCALL_RETRYLATER;
}

// The time one save has spent waiting on "busy" answers, shared by all of its calls. Only that
// waiting counts against the limit: a call that SolidWorks takes long to answer because it works
// (it starts up, or saves a large assembly) is not busy, and uses none of it.
class BusyBudget {
 public:
  using Clock = std::chrono::steady_clock;

  explicit BusyBudget(const BusyRetry& busy) : busy_(busy) {}

  const BusyRetry& Retry() const { return busy_; }
  bool UsedUp() const { return waited_ >= busy_.limit; }
  void Spend(Clock::duration waited) { waited_ += waited; }
  // Waits before the next try, never past what is left of the limit.
  void Pause() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(busy_.limit - waited_);
    Sleep(static_cast<DWORD>(std::clamp(left, std::chrono::milliseconds(0), busy_.pause).count()));
  }

 private:
  BusyRetry busy_;
  Clock::duration waited_{};
};

// Makes the call, and makes it again while the answer is "busy" and the save's budget is not used
// up; every call is made at least once. What counts is the time from one busy answer to the next:
// the pause and the try that was answered busy again. The retry is our own loop because COM's
// message filter retry is not honoured everywhere (Wine never asks the client's filter). The thread
// sleeps rather than pumping messages in its pauses; while a call itself waits, COM may deliver
// messages, and the caller must be ready for them.
template <class Call>
HRESULT RetryWhileBusy(BusyBudget& budget, Call&& call) {
  std::optional<BusyBudget::Clock::time_point> lastBusyAnswer;
  for (;;) {
    const HRESULT result = call();
    if (!IsBusyAnswer(result)) return result;
    const auto answered = BusyBudget::Clock::now();
    if (lastBusyAnswer) budget.Spend(answered - *lastBusyAnswer);
    if (budget.UsedUp()) return result;
    lastBusyAnswer = answered;
    budget.Pause();
  }
}

}  // namespace host
