#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "host/save_error.h"

// The reports of failed saves. At most one is open at any time, however many saves fail: a report
// is a modal box, whose message loop goes on delivering the minute ticks, and a box opened from
// there would open inside the first, and so on for as long as nobody answers. A failure while a
// report is open is tallied instead, and told in one report that follows as soon as the open one is
// closed; so the user learns of every failure, once, and the saves go on meanwhile.
class FailedSaveReports {
 public:
  // Shows a report and returns once the user has closed it. Ticks may run inside it, and so call
  // Report again.
  using Show = std::function<void(const std::wstring& text)>;
  // The local time now, when a report is written: the system's clock, or a test's.
  using Clock = std::function<SYSTEMTIME()>;

  explicit FailedSaveReports(Clock now);

  // One failed save, at the local time `failedAt`. Shown at once when no report is open; else kept
  // for the report that follows the open one.
  void Report(const host::SaveError& failure, const SYSTEMTIME& failedAt, const Show& show);

  // What the user reads about one failed save; `when` says when it failed.
  static std::wstring TextOf(const host::SaveError& failure, const std::wstring& when);

 private:
  void Tally(const host::SaveError& failure, const SYSTEMTIME& failedAt);
  // The report of what was tallied while the last one was open, written now, which empties the
  // tally; nothing when nothing was.
  std::optional<std::wstring> TakeFollowUp();

  Clock now_;
  bool open_ = false;
  // Since the open report was opened: saves that failed, saves whose message alone failed, and
  // saves that found no active document and whose message about that failed; when the first and
  // the last of them failed, and what the last one was.
  std::uint64_t notSaved_ = 0;
  std::uint64_t savedWithoutMessage_ = 0;
  std::uint64_t nothingToSave_ = 0;
  SYSTEMTIME firstAt_{};
  SYSTEMTIME lastAt_{};
  std::optional<host::SaveError> last_;
};
