// The benchmark's driver under Wine: measures Varnoke and the floor side by side and appends the
// rows of the table to a file. bench/run starts it, once per part of the table.
#include <windows.h>

#include <cstdio>
#include <exception>
#include <string>

#include "driver/programs.h"
#include "driver/rows.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fwprintf(stderr, L"usage: bench_driver programs|save|punctuality RESULTS [JOURNAL MARKER]\n");
    return 2;
  }
  const std::wstring part = argv[1];
  try {
    bench::Rows rows(argv[2]);
    if (part == L"programs") {
      bench::MeasurePrograms(rows);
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
