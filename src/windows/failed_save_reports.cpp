#include "windows/failed_save_reports.h"

#include <utility>

#include "windows/scoped_flag.h"
#include "windows/time_of_day.h"

namespace {

enum class Outcome { NotSaved, SavedWithoutMessage, NothingToSave };

Outcome OutcomeOf(const host::SaveError& failure) {
  if (failure.DocumentSaved()) return Outcome::SavedWithoutMessage;
  // The message is sent without a save only when SolidWorks has no active document.
  if (failure.Step() == host::SaveStep::SendMsgToUser) return Outcome::NothingToSave;
  return Outcome::NotSaved;
}

// "1 more save failed." or "2 more saves failed."
std::wstring Counted(std::uint64_t count, const wchar_t* one, const wchar_t* many) {
  return std::to_wstring(count) + L" more " + (count == 1 ? one : many) + L"\n";
}

}  // namespace

FailedSaveReports::FailedSaveReports(Clock now) : now_(std::move(now)) {}

std::wstring FailedSaveReports::TextOf(const host::SaveError& failure, const std::wstring& when) {
  switch (OutcomeOf(failure)) {
    case Outcome::SavedWithoutMessage:
      return L"Your document was saved at " + when + L", but SolidWorks could not show its message about the save.\n\n"
             L"Reason: " + failure.Reason() + L".";
    case Outcome::NothingToSave:
      return L"Nothing was saved at " + when + L": SolidWorks had no active document, and it could not show its "
             L"message about that.\n\nReason: " + failure.Reason() + L".";
    case Outcome::NotSaved:
      break;
  }
  return L"Your document was not saved at " + when + L".\n\n" + failure.UserText() +
         L"\n\nVarnoke tries again at the next save.";
}

void FailedSaveReports::Report(const host::SaveError& failure, const SYSTEMTIME& failedAt, const Show& show) {
  if (open_) {
    Tally(failure, failedAt);
    return;
  }
  // Only this outermost call shows reports, one after the other: the later failures were tallied
  // by the calls made from inside the open one. Each text is written as it is shown, so that a time
  // of another day carries its date.
  for (std::optional<std::wstring> text = TextOf(failure, WhenText(failedAt, now_())); text; text = TakeFollowUp()) {
    // Open for as long as it is shown, a failure to show it included.
    const ScopedFlag open(open_);
    show(*text);
  }
}

void FailedSaveReports::Tally(const host::SaveError& failure, const SYSTEMTIME& failedAt) {
  if (!last_) firstAt_ = failedAt;
  switch (OutcomeOf(failure)) {
    case Outcome::NotSaved: ++notSaved_; break;
    case Outcome::SavedWithoutMessage: ++savedWithoutMessage_; break;
    case Outcome::NothingToSave: ++nothingToSave_; break;
  }
  lastAt_ = failedAt;
  last_ = failure;
}

std::optional<std::wstring> FailedSaveReports::TakeFollowUp() {
  if (!last_) return std::nullopt;
  const SYSTEMTIME now = now_();
  const std::uint64_t told = notSaved_ + savedWithoutMessage_ + nothingToSave_;
  std::wstring text = L"While the previous report was open, ";
  text += told == 1 ? L"at " + WhenText(firstAt_, now)
                    : L"from " + WhenText(firstAt_, now) + L" to " + WhenText(lastAt_, now);
  text += L":\n";
  if (notSaved_) text += Counted(notSaved_, L"save failed.", L"saves failed.");
  if (savedWithoutMessage_) {
    text += Counted(savedWithoutMessage_, L"document was saved, but SolidWorks could not show its message about it.",
                    L"documents were saved, but SolidWorks could not show its messages about them.");
  }
  if (nothingToSave_) {
    text += Counted(nothingToSave_, L"save found no active document, and SolidWorks could not say so.",
                    L"saves found no active document, and SolidWorks could not say so.");
  }
  text += L"\nThe most recent:\n\n" + TextOf(*last_, WhenText(lastAt_, now));
  notSaved_ = savedWithoutMessage_ = nothingToSave_ = 0;
  last_.reset();
  return text;
}
