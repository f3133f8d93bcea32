#include "driver/save_call.h"

#include <vector>

#include "driver/figures.h"
#include "driver/host_calls.h"
#include "host/save_active_document.h"

namespace bench {

namespace {

constexpr int kTimedCalls = 21;

template <class Call>
double MillisecondsOf(Call call) {
  const auto start = Clock::now();
  call();
  return SecondsSince(start) * 1000;
}

}  // namespace

void MeasureSave(Rows& rows) {
  // The first of each reaches a host that has just started and loads what the calls need.
  host::SaveActiveDocument();
  BareHostCall();
  std::vector<double> saves, bare;
  // Alternated, so that a slower moment of the machine weighs on both alike.
  for (int call = 0; call < kTimedCalls; ++call) {
    saves.push_back(MillisecondsOf([] { host::SaveActiveDocument(); }));
    bare.push_back(MillisecondsOf(BareHostCall));
  }
  rows.Add("one save against the running host (median of 21)", Median(saves), Median(bare), "ms", 1);
}

}  // namespace bench
