#include "driver/punctuality.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "driver/figures.h"
#include "driver/floor_program.h"
#include "support/running_program.h"
#include "support/wait.h"
#include "support/windows_of.h"

namespace bench {

namespace {

using namespace std::chrono_literals;

// Five and ten minutes, and enough beyond for a late save still to be seen.
constexpr double kDue[] = {300, 600};
constexpr auto kGiveUp = 700s;
constexpr auto kPoll = 10ms;

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The lines of the journal that record a save. The host writes the journal while this reads it.
int SavesIn(const std::wstring& journal, const std::string& saveMarker) {
  std::ifstream file{std::filesystem::path(journal)};
  int saves = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.find(saveMarker) != std::string::npos) ++saves;
  }
  return saves;
}

// The moments of the first two events, in seconds after `start`; nothing for an event not seen.
struct Moments {
  std::optional<double> first, second;
  void See(int events, Clock::time_point start) {
    if (events >= 1 && !first) first = SecondsSince(start);
    if (events >= 2 && !second) second = SecondsSince(start);
  }
  bool Complete() const { return first && second; }
};

}  // namespace

void MeasurePunctuality(Rows& rows, const std::wstring& journal, const std::string& saveMarker) {
  const int savesBefore = SavesIn(journal, saveMarker);

  // The floor's timers start as its window is created, just before it shows.
  FloorProgram floor;
  const auto floorStart = Clock::now();
  // In real time: its own timers are what is measured.
  RunningProgram varnoke(RunningProgram::Clock::RealTimersToo);
  // Varnoke's timers start as the start button is handled.
  const auto varnokeStart = Clock::now();
  varnoke.StartCount(L"5");

  Moments saves, floorMinutes;
  support::WaitUntil(
      [&] {
        saves.See(SavesIn(journal, saveMarker) - savesBefore, varnokeStart);
        const unsigned minutes = floor.Minutes();
        floorMinutes.See(minutes >= 10 ? 2 : minutes >= 5 ? 1 : 0, floorStart);
        return saves.Complete() && floorMinutes.Complete();
      },
      kGiveUp, kPoll);

  const char* what[] = {"first save, late by (due 300 s after the start)",
                        "second save, late by (due 600 s after the start)"};
  const std::optional<double> varnokeMoments[] = {saves.first, saves.second};
  const std::optional<double> floorMoments[] = {floorMinutes.first, floorMinutes.second};
  for (int save = 0; save < 2; ++save) {
    if (!varnokeMoments[save] || !floorMoments[save]) {
      rows.Note(std::string("Not seen within ") + std::to_string(kGiveUp.count()) + " s: " +
                what[save] + ".");
      continue;
    }
    rows.Add(what[save], (*varnokeMoments[save] - kDue[save]) * 1000, (*floorMoments[save] - kDue[save]) * 1000, "ms",
             0);
    rows.Note(std::string(what[save]) + ": Varnoke at " + Fixed(*varnokeMoments[save], 3) + " s, the floor at " +
              Fixed(*floorMoments[save], 3) + " s.");
  }
  rows.Note("Punctuality: the floor saves nothing; its figures are the moments its own minute timer fired for the "
            "fifth and tenth time. Both are polled every 10 ms. The floor's start is taken when its window shows, "
            "after its timers were set, so its minutes can look a little early.");

  PostMessageW(support::ChildWithText(varnoke.StatusWindow(), L"&Stop Varnoke"), BM_CLICK, 0, 0);
  varnoke.Process().WaitForExit(10s);
  PostMessageW(floor.Window(), WM_CLOSE, 0, 0);
  floor.Process().WaitForExit(10s);
}

}  // namespace bench
