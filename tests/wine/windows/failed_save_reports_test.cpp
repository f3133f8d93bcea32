// The reports of failed saves: what each says, and that later failures wait, tallied, for the
// open report to close instead of opening a report inside it.
#include "windows/failed_save_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

#include "support/time_of_day.h"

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

// Moments in the local time of one weekend: Friday 11 to Monday 14 December 2026.
SYSTEMTIME At(WORD day, WORD hour, WORD minute) {
  SYSTEMTIME moment{};
  moment.wYear = 2026;
  moment.wMonth = 12;
  moment.wDay = day;
  moment.wDayOfWeek = static_cast<WORD>((day - 11 + 5) % 7);  // the 11th is a Friday
  moment.wHour = hour;
  moment.wMinute = minute;
  return moment;
}

// How the user's settings write a moment's time of day, and its day.
std::wstring Time(WORD day, WORD hour, WORD minute) { return support::ShortTime(At(day, hour, minute)); }
std::wstring OnDay(WORD day) { return L" on " + support::LongDate(At(day, 0, 0)); }

struct Failure {
  const host::SaveError* error;
  SYSTEMTIME at;
};

struct Sequence {
  const char* name;
  // The failures that come while the first, second, ... report is open.
  std::vector<std::vector<Failure>> whileOpen;
  // The reports after the first, in order.
  std::vector<std::wstring> followUps;
  // When the reports after the first are shown: at once, or on another day.
  SYSTEMTIME followUpsShownAt = At(11, 11, 0);
};

std::wstring Recent(const host::SaveError& failure, const std::wstring& when) {
  return L"\nThe most recent:\n\n" + FailedSaveReports::TextOf(failure, when);
}

TEST(FailedSaveReports, FailuresWhileAReportIsOpenAreToldOnceItIsClosed) {
  const std::wstring whileOpen = L"While the previous report was open, ";
  const Sequence sequences[] = {
      {"nothing more", {}, {}},
      {"one more failed save", {{{&kUnreachable, At(11, 10, 5)}}},
       {whileOpen + L"at " + Time(11, 10, 5) + L":\n1 more save failed.\n" + Recent(kUnreachable, Time(11, 10, 5))}},
      {"two more failed saves", {{{&kReadOnly, At(11, 10, 5)}, {&kUnreachable, At(11, 10, 10)}}},
       {whileOpen + L"from " + Time(11, 10, 5) + L" to " + Time(11, 10, 10) + L":\n2 more saves failed.\n" +
        Recent(kUnreachable, Time(11, 10, 10))}},
      {"one of each",
       {{{&kMessageWithoutDocument, At(11, 10, 5)}, {&kReadOnly, At(11, 10, 10)}, {&kMessageAfterSave, At(11, 10, 15)}}},
       {whileOpen + L"from " + Time(11, 10, 5) + L" to " + Time(11, 10, 15) +
        L":\n"
        L"1 more save failed.\n"
        L"1 more document was saved, but SolidWorks could not show its message about it.\n"
        L"1 more save found no active document, and SolidWorks could not say so.\n" +
        Recent(kMessageAfterSave, Time(11, 10, 15))}},
      {"several of each",
       {{{&kMessageAfterSave, At(11, 10, 5)}, {&kMessageAfterSave, At(11, 10, 10)},
         {&kMessageWithoutDocument, At(11, 10, 15)}, {&kMessageWithoutDocument, At(11, 10, 20)},
         {&kReadOnly, At(11, 10, 25)}}},
       {whileOpen + L"from " + Time(11, 10, 5) + L" to " + Time(11, 10, 25) +
        L":\n"
        L"1 more save failed.\n"
        L"2 more documents were saved, but SolidWorks could not show its messages about them.\n"
        L"2 more saves found no active document, and SolidWorks could not say so.\n" +
        Recent(kReadOnly, Time(11, 10, 25))}},
      {"more while the follow-up is open",
       {{{&kReadOnly, At(11, 10, 5)}}, {{&kUnreachable, At(11, 10, 10)}, {&kUnreachable, At(11, 10, 15)}}},
       {whileOpen + L"at " + Time(11, 10, 5) + L":\n1 more save failed.\n" + Recent(kReadOnly, Time(11, 10, 5)),
        whileOpen + L"from " + Time(11, 10, 10) + L" to " + Time(11, 10, 15) + L":\n2 more saves failed.\n" +
            Recent(kUnreachable, Time(11, 10, 15))}},
      // The report is read after the weekend: the times of other days carry their dates, the
      // failure of the same day does not.
      {"read on Monday",
       {{{&kUnreachable, At(11, 17, 40)}, {&kUnreachable, At(13, 23, 55)}, {&kUnreachable, At(14, 8, 55)}}},
       {whileOpen + L"from " + Time(11, 17, 40) + OnDay(11) + L" to " + Time(14, 8, 55) +
        L":\n3 more saves failed.\n" + Recent(kUnreachable, Time(14, 8, 55))},
       At(14, 9, 0)},
      {"read on Monday, the last on Sunday",
       {{{&kReadOnly, At(11, 17, 40)}, {&kReadOnly, At(13, 23, 55)}}},
       {whileOpen + L"from " + Time(11, 17, 40) + OnDay(11) + L" to " + Time(13, 23, 55) + OnDay(13) +
        L":\n2 more saves failed.\n" + Recent(kReadOnly, Time(13, 23, 55) + OnDay(13))},
       At(14, 9, 0)},
  };
  for (const Sequence& sequence : sequences) {
    SYSTEMTIME now = At(11, 10, 0);
    FailedSaveReports reports([&] { return now; });
    std::vector<std::wstring> shown;
    int open = 0, mostOpen = 0;
    bool ticking = true;
    FailedSaveReports::Show show = [&](const std::wstring& text) {
      mostOpen = std::max(mostOpen, ++open);
      shown.push_back(text);
      // Ticks that run inside the open report.
      if (ticking && shown.size() <= sequence.whileOpen.size()) {
        for (const Failure& failure : sequence.whileOpen[shown.size() - 1]) {
          reports.Report(*failure.error, failure.at, show);
        }
        now = sequence.followUpsShownAt;
      }
      --open;
    };
    reports.Report(kReadOnly, At(11, 10, 0), show);

    EXPECT_EQ(mostOpen, 1) << sequence.name;
    ASSERT_EQ(shown.size(), 1 + sequence.followUps.size()) << sequence.name;
    EXPECT_EQ(shown[0], FailedSaveReports::TextOf(kReadOnly, Time(11, 10, 0))) << sequence.name;
    for (size_t i = 0; i < sequence.followUps.size(); ++i) {
      EXPECT_EQ(shown[1 + i], sequence.followUps[i]) << sequence.name;
    }

    // Nothing is left over: the next failure opens a report of its own, and only that one.
    shown.clear();
    ticking = false;
    now = At(15, 11, 0);
    reports.Report(kUnreachable, At(15, 11, 0), show);
    EXPECT_EQ(shown, std::vector<std::wstring>{FailedSaveReports::TextOf(kUnreachable, Time(15, 11, 0))})
        << sequence.name;
  }
}

// A report opens as soon as a save has failed; if that was on the day before (the save waited on
// SolidWorks past midnight), its time carries the date too.
TEST(FailedSaveReports, AReportShownOnTheDayAfterItsFailureSaysWhichDay) {
  SYSTEMTIME now = At(12, 0, 1);
  FailedSaveReports reports([&] { return now; });
  std::vector<std::wstring> shown;
  reports.Report(kReadOnly, At(11, 23, 59), [&](const std::wstring& text) { shown.push_back(text); });
  EXPECT_EQ(shown, std::vector<std::wstring>{FailedSaveReports::TextOf(kReadOnly, Time(11, 23, 59) + OnDay(11))});
}

}  // namespace
