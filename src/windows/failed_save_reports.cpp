#include "windows/failed_save_reports.h"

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

// Marks a report open for as long as it is shown, a failure to show it included.
class OpenWhileShown {
 public:
  explicit OpenWhileShown(bool& open) : open_(open) { open_ = true; }
  ~OpenWhileShown() { open_ = false; }
  OpenWhileShown(const OpenWhileShown&) = delete;
  OpenWhileShown& operator=(const OpenWhileShown&) = delete;

 private:
  bool& open_;
};

}  // namespace

std::wstring FailedSaveReports::TextOf(const host::SaveError& failure, const std::wstring& time) {
  switch (OutcomeOf(failure)) {
    case Outcome::SavedWithoutMessage:
      return L"Your document was saved at " + time + L", but SolidWorks could not show its message about the save.\n\n"
             L"Reason: " + failure.Reason() + L".";
    case Outcome::NothingToSave:
      return L"Nothing was saved at " + time + L": SolidWorks had no active document, and it could not show its "
             L"message about that.\n\nReason: " + failure.Reason() + L".";
    case Outcome::NotSaved:
      break;
  }
  return L"Your document was not saved at " + time + L".\n\n" + failure.UserText() +
         L"\n\nVarnoke tries again at the next save.";
}

void FailedSaveReports::Report(const host::SaveError& failure, const std::wstring& time, const Show& show) {
  if (open_) {
    Tally(failure, time);
    return;
  }
  // Only this outermost call shows reports, one after the other: the later failures were tallied
  // by the calls made from inside the open one.
  for (std::optional<std::wstring> text = TextOf(failure, time); text; text = TakeFollowUp()) {
    const OpenWhileShown open(open_);
    show(*text);
  }
}

void FailedSaveReports::Tally(const host::SaveError& failure, const std::wstring& time) {
  switch (OutcomeOf(failure)) {
    case Outcome::NotSaved: ++notSaved_; break;
    case Outcome::SavedWithoutMessage: ++savedWithoutMessage_; break;
    case Outcome::NothingToSave: ++nothingToSave_; break;
  }
  last_ = TextOf(failure, time);
}

std::optional<std::wstring> FailedSaveReports::TakeFollowUp() {
  if (notSaved_ == 0 && savedWithoutMessage_ == 0 && nothingToSave_ == 0) return std::nullopt;
  std::wstring text = L"While the previous report was open:\n";
  if (notSaved_) text += Counted(notSaved_, L"save failed.", L"saves failed.");
  if (savedWithoutMessage_) {
    text += Counted(savedWithoutMessage_, L"document was saved, but SolidWorks could not show its message about it.",
                    L"documents were saved, but SolidWorks could not show its messages about them.");
  }
  if (nothingToSave_) {
    text += Counted(nothingToSave_, L"save found no active document, and SolidWorks could not say so.",
                    L"saves found no active document, and SolidWorks could not say so.");
  }
  text += L"\nThe most recent:\n\n" + last_;
  notSaved_ = savedWithoutMessage_ = nothingToSave_ = 0;
  last_.clear();
  return text;
}
