// The reports of failed saves: what each says, and that later failures wait, tallied, for the
// open report to close instead of opening a report inside it.
#include "windows/failed_save_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const host::SaveError kReadOnly(host::SaveStep::Save, long(0x80004005), L"The file is read-only");
const host::SaveError kUnreachable(host::SaveStep::Create, long(0x80040154), L"Class not registered");
const host::SaveError kMessageAfterSave =
    host::SaveError(host::SaveStep::SendMsgToUser, long(0x80004005), L"No window").AfterTheDocumentWasSaved();
const host::SaveError kMessageWithoutDocument(host::SaveStep::SendMsgToUser, long(0x80004005), L"No window.");

struct Told {
  const char* name;
  host::SaveError failure;
  std::wstring text;
};

TEST(FailedSaveReports, EachTextTellsWhatHappenedAndWhen) {
  const Told cases[] = {
      {"not saved", kReadOnly,
       L"Your document was not saved at 09:05.\n\n"
       L"SolidWorks did not save the document (The file is read-only; error 0x80004005).\n\n"
       L"Varnoke tries again at the next save."},
      {"not reached", kUnreachable,
       L"Your document was not saved at 09:05.\n\n"
       L"SolidWorks could not be reached (Class not registered; error 0x80040154).\n\n"
       L"Varnoke tries again at the next save."},
      {"saved, message failed", kMessageAfterSave,
       L"Your document was saved at 09:05, but SolidWorks could not show its message about the save.\n\n"
       L"Reason: No window; error 0x80004005."},
      {"no document, message failed", kMessageWithoutDocument,
       L"Nothing was saved at 09:05: SolidWorks had no active document, and it could not show its message about "
       L"that.\n\nReason: No window; error 0x80004005."},
  };
  for (const Told& told : cases) EXPECT_EQ(FailedSaveReports::TextOf(told.failure, L"09:05"), told.text) << told.name;
}

struct Failure {
  const host::SaveError* error;
  std::wstring time;
};

struct Sequence {
  const char* name;
  // The failures that come while the first, second, ... report is open.
  std::vector<std::vector<Failure>> whileOpen;
  // The reports after the first, in order.
  std::vector<std::wstring> followUps;
};

std::wstring Recent(const host::SaveError& failure, const std::wstring& time) {
  return L"\nThe most recent:\n\n" + FailedSaveReports::TextOf(failure, time);
}

TEST(FailedSaveReports, FailuresWhileAReportIsOpenAreToldOnceItIsClosed) {
  const std::wstring header = L"While the previous report was open:\n";
  const Sequence sequences[] = {
      {"nothing more", {}, {}},
      {"one more failed save", {{{&kUnreachable, L"10:05"}}},
       {header + L"1 more save failed.\n" + Recent(kUnreachable, L"10:05")}},
      {"two more failed saves", {{{&kReadOnly, L"10:05"}, {&kUnreachable, L"10:10"}}},
       {header + L"2 more saves failed.\n" + Recent(kUnreachable, L"10:10")}},
      {"one of each",
       {{{&kMessageWithoutDocument, L"10:05"}, {&kReadOnly, L"10:10"}, {&kMessageAfterSave, L"10:15"}}},
       {header + L"1 more save failed.\n"
                 L"1 more document was saved, but SolidWorks could not show its message about it.\n"
                 L"1 more save found no active document, and SolidWorks could not say so.\n" +
        Recent(kMessageAfterSave, L"10:15")}},
      {"several of each",
       {{{&kMessageAfterSave, L"10:05"}, {&kMessageAfterSave, L"10:10"}, {&kMessageWithoutDocument, L"10:15"},
         {&kMessageWithoutDocument, L"10:20"}, {&kReadOnly, L"10:25"}}},
       {header + L"1 more save failed.\n"
                 L"2 more documents were saved, but SolidWorks could not show its messages about them.\n"
                 L"2 more saves found no active document, and SolidWorks could not say so.\n" +
        Recent(kReadOnly, L"10:25")}},
      {"more while the follow-up is open",
       {{{&kReadOnly, L"10:05"}}, {{&kUnreachable, L"10:10"}, {&kUnreachable, L"10:15"}}},
       {header + L"1 more save failed.\n" + Recent(kReadOnly, L"10:05"),
        header + L"2 more saves failed.\n" + Recent(kUnreachable, L"10:15")}},
  };
  for (const Sequence& sequence : sequences) {
    FailedSaveReports reports;
    std::vector<std::wstring> shown;
    int open = 0, mostOpen = 0;
    bool ticking = true;
    FailedSaveReports::Show show = [&](const std::wstring& text) {
      mostOpen = std::max(mostOpen, ++open);
      shown.push_back(text);
      // Ticks that run inside the open report.
      if (ticking && shown.size() <= sequence.whileOpen.size()) {
        for (const Failure& failure : sequence.whileOpen[shown.size() - 1]) {
          reports.Report(*failure.error, failure.time, show);
        }
      }
      --open;
    };
    reports.Report(kReadOnly, L"10:00", show);

    EXPECT_EQ(mostOpen, 1) << sequence.name;
    ASSERT_EQ(shown.size(), 1 + sequence.followUps.size()) << sequence.name;
    EXPECT_EQ(shown[0], FailedSaveReports::TextOf(kReadOnly, L"10:00")) << sequence.name;
    for (size_t i = 0; i < sequence.followUps.size(); ++i) {
      EXPECT_EQ(shown[1 + i], sequence.followUps[i]) << sequence.name;
    }

    // Nothing is left over: the next failure opens a report of its own, and only that one.
    shown.clear();
    ticking = false;
    reports.Report(kUnreachable, L"11:00", show);
    EXPECT_EQ(shown, std::vector<std::wstring>{FailedSaveReports::TextOf(kUnreachable, L"11:00")}) << sequence.name;
  }
}

}  // namespace
