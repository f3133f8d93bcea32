// The benchmark's driver under Wine: measures Varnoke and the floor side by side and appends the
// rows of the table to a file. bench/run starts it, once per part of the table.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <exception>
#include <string>

#include "driver/host_calls.h"
#include "driver/programs.h"
#include "driver/punctuality.h"
#include "driver/rows.h"
#include "driver/save_call.h"
#include "host/save_active_document.h"

namespace {

// The journal marker is plain ASCII.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fwprintf(stderr, L"usage: bench_driver programs|save|punctuality RESULTS [JOURNAL MARKER]\n");
    return 2;
  }
  const std::wstring part = argv[1];
  host::ComApartment com;
  try {
    bench::Rows rows(argv[2]);
    // The host stays running for the whole measurement, as SolidWorks does beside Varnoke: every
    // save attaches to it instead of starting it. Without one, the parts that save fail.
    Microsoft::WRL::ComPtr<IDispatch> runningHost;
    try {
      runningHost = bench::CreateHost();
    } catch (const std::exception&) {
      rows.Note("No SldWorks.Application could be created: the rows that save are missing.");
    }
    if (part == L"programs") {
      bench::MeasurePrograms(rows);
    } else if (part == L"save") {
      bench::MeasureSave(rows);
    } else if (part == L"punctuality" && argc == 5) {
      bench::MeasurePunctuality(rows, argv[3], Narrow(argv[4]));
    } else {
      std::fwprintf(stderr, L"unknown part: %ls\n", part.c_str());
      return 2;
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "bench_driver: %s\n", failure.what());
    return 1;
  }
  return 0;
}
