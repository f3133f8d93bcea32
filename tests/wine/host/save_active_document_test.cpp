// SaveActiveDocument against the stand-in host, over real COM: each case scripts the host, saves,
// and reads back from the host's journal what was called, in what order, and what was released.
#include "host/save_active_document.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "host_test.h"
#include "support/journal_reading.h"
#include "support/standin.h"

namespace {

using Lines = std::vector<std::string>;

// The forms in which journal::Calls reports each host call; the cases below compare whole ordered
// sequences of them.
const std::string kActiveDoc = "ActiveDoc() method|get";
const std::string kGetType = "GetType() method|get";
const std::string kSave = "Save() method";
// Message("No active document! No File saved!") gives SendMsgToUser(BSTR "No active document! No
// File saved!") method.
std::string Message(const std::string& text) { return "SendMsgToUser(BSTR \"" + text + "\") method"; }

using SaveActiveDocumentTest = HostTest;

// --- Runs that end normally, at once or after busy answers ------------------------------------

struct CompletedRun {
  const char* name;
  std::string script;
  // Every call the host saw, in order, with a call made again after a busy answer listed each
  // time.
  Lines calls;
  size_t busyAnswers;  // answered "busy" and made again, each
};

// gtest names a failing case by this rather than by its bytes.
void PrintTo(const CompletedRun& run, std::ostream* out) { *out << run.name; }

// The shared host fixture with one CompletedRun per instance.
class CompletedRuns : public SaveActiveDocumentTest, public ::testing::WithParamInterface<CompletedRun> {};

TEST_P(CompletedRuns, CallTheHostInOrderRetryWhileBusyAndReleaseEverything) {
  standIn_.Script(GetParam().script);

  host::SaveActiveDocument();

  // Read with JournalWhenAllReleased, so the release checks in ExpectReleasedAndLookedUp see every
  // release the run made.
  const Lines journal = standIn_.JournalWhenAllReleased();
  EXPECT_EQ(journal::Calls(journal), GetParam().calls);
  // One Application object per run, even in CreationRejectedOnce: the creation answered busy adds
  // no "new Application#" line.
  EXPECT_EQ(journal::Starting(journal, "new Application#").size(), 1u);
  // Counted from lines starting "busy ": ActiveDocRetryLaterTwice expects 2, and its calls show
  // ActiveDoc three times, the two refused and the one answered.
  EXPECT_EQ(journal::Starting(journal, "busy ").size(), GetParam().busyAnswers);
  ExpectReleasedAndLookedUp(journal);
}

// The texts the host is sent after each outcome; a kind that matches nothing sends none.
const std::string kNoDocument = "No active document! No File saved!";
const std::string kPart = "Kestrova has just Varnoked your Part...";
const std::string kAssembly = "Kestrova has just Varnoked your Assembly...";
const std::string kDrawing = "Kestrova has just Varnoked your Drawing...";

// Each kind is checked with a GetType call of its own, part first, then assembly, then drawing: a
// part takes one call, an assembly two, a drawing three. So "gettype 2 1 3" misses part with 2 and
// assembly with 1, and makes a drawing with 3. An answer of 0, 4, 2.5 or the text "2" matches no
// kind: three GetType calls, then no Save and no message. A 2 as a 16-bit, 32-bit or double value
// still makes an assembly.
INSTANTIATE_TEST_SUITE_P(
    Host, CompletedRuns,
    ::testing::Values(
        CompletedRun{"NoActiveDocument", "document none\n", {kActiveDoc, Message(kNoDocument)}, 0},
        CompletedRun{"ActiveDocEmpty", "document empty\n", {kActiveDoc, Message(kNoDocument)}, 0},
        CompletedRun{"ActiveDocNull", "document null\n", {kActiveDoc, Message(kNoDocument)}, 0},
        CompletedRun{"Part", "document part\n", {kActiveDoc, kGetType, kSave, Message(kPart)}, 0},
        CompletedRun{"Assembly", "document assembly\n", {kActiveDoc, kGetType, kGetType, kSave, Message(kAssembly)}, 0},
        CompletedRun{"Drawing", "document drawing\n",
                     {kActiveDoc, kGetType, kGetType, kGetType, kSave, Message(kDrawing)}, 0},
        CompletedRun{"KindZero", "gettype 0\n", {kActiveDoc, kGetType, kGetType, kGetType}, 0},
        CompletedRun{"KindFour", "gettype 4\n", {kActiveDoc, kGetType, kGetType, kGetType}, 0},
        CompletedRun{"KindTwoAndAHalf", "gettype r8:2.5\n", {kActiveDoc, kGetType, kGetType, kGetType}, 0},
        CompletedRun{"KindAsText", "gettype bstr:2\n", {kActiveDoc, kGetType, kGetType, kGetType}, 0},
        CompletedRun{"AssemblyAs16Bit", "gettype i2:2\n",
                     {kActiveDoc, kGetType, kGetType, kSave, Message(kAssembly)}, 0},
        CompletedRun{"AssemblyAs32Bit", "gettype i4:2\n",
                     {kActiveDoc, kGetType, kGetType, kSave, Message(kAssembly)}, 0},
        CompletedRun{"AssemblyAsDouble", "gettype r8:2.0\n",
                     {kActiveDoc, kGetType, kGetType, kSave, Message(kAssembly)}, 0},
        CompletedRun{"AnswersTwoOneThreeMakeADrawing", "gettype 2 1 3\n",
                     {kActiveDoc, kGetType, kGetType, kGetType, kSave, Message(kDrawing)}, 0},
        CompletedRun{"SlowSave", "document part\ndelay Save 300\n", {kActiveDoc, kGetType, kSave, Message(kPart)}, 0},
        // The first Save is answered busy and does nothing; the second saves, once.
        CompletedRun{"SaveRejectedOnce", "document part\nbusy Save 1\n",
                     {kActiveDoc, kGetType, kSave, kSave, Message(kPart)}, 1},
        CompletedRun{"ActiveDocRetryLaterTwice", "document none\nbusy ActiveDoc 2 0x8001010A\n",
                     {kActiveDoc, kActiveDoc, kActiveDoc, Message(kNoDocument)}, 2},
        CompletedRun{"CreationRejectedOnce", "document part\nbusy Create 1\n",
                     {kActiveDoc, kGetType, kSave, Message(kPart)}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Two runs against one script: the journal must hold both, each with its own Application object.
TEST_F(SaveActiveDocumentTest, TwoRunsCreateTwoApplicationObjectsAndReleaseBoth) {
  standIn_.Script("document part\n");

  host::SaveActiveDocument();
  host::SaveActiveDocument();

  const Lines journal = standIn_.JournalWhenAllReleased();
  const Lines part = {kActiveDoc, kGetType, kSave, Message(kPart)};
  Lines twice = part;
  // twice is part followed by part again, eight calls in all.
  twice.insert(twice.end(), part.begin(), part.end());
  EXPECT_EQ(journal::Calls(journal), twice);
  const Lines created = journal::Starting(journal, "new Application#");
  ASSERT_EQ(created.size(), 2u);
  // The two creation lines must differ, so the second run created an object of its own rather than
  // using the first.
  EXPECT_NE(created[0], created[1]);
  ExpectReleasedAndLookedUp(journal);
}

// --- Failures ---------------------------------------------------------------------------------

TEST_F(SaveActiveDocumentTest, UnregisteredProgIdFailsAtCreationWithoutCallingTheHost) {
  // Scripted as for a normal part, so only the missing registration can make the run fail.
  standIn_.Script("document part\n");
  // Held to the end of the test, so the host stays unregistered for the whole run.
  const StandInUnregistered unregistered;

  try {
    host::SaveActiveDocument();
    FAIL() << "saved without a registered host";
  } catch (const host::SaveError& error) {
    EXPECT_EQ(error.Step(), host::SaveStep::Create);
    // Any failure code; only the step and the start of the text are fixed.
    EXPECT_LT(error.Code(), 0);
    // rfind with position 0 is a starts-with check: the wide user text and the narrow what() must
    // both open with the same words, whatever follows the parenthesis.
    EXPECT_EQ(error.UserText().rfind(L"SolidWorks could not be reached (", 0), 0u);
    EXPECT_EQ(std::string(error.what()).rfind("SolidWorks could not be reached (", 0), 0u);
  }
  const Lines journal = standIn_.Journal();
  // No "new" and no "lookup" lines: the run failed before the host created any object or looked up
  // any name.
  EXPECT_EQ(journal::Starting(journal, "new "), Lines{});
  EXPECT_EQ(journal::Starting(journal, "lookup "), Lines{});
  EXPECT_EQ(journal::Calls(journal), Lines{});
}

struct FailedRun {
  const char* name;
  std::string script;
  host::SaveStep step;
  // Stored as long and compared as unsigned long: long(0x80004005) and the code returned both
  // convert back to 0x80004005, which the failure message also shows.
  long code;
  Lines calls;
  std::wstring description;  // empty: the system's own text, whatever it says
  std::string what;          // empty: not checked
  std::wstring reason;       // empty: not checked
  bool documentSaved = false;  // SolidWorks had saved the document: only its message failed
};

// gtest names a failing case by this rather than by its bytes.
void PrintTo(const FailedRun& run, std::ostream* out) { *out << run.name; }

class FailedRuns : public SaveActiveDocumentTest, public ::testing::WithParamInterface<FailedRun> {};

// One failure per instance, injected by a "fail" line of the script at one step.
TEST_P(FailedRuns, StopAtTheFailingStepAndReleaseEverything) {
  const FailedRun& run = GetParam();
  standIn_.Script(run.script);

  try {
    host::SaveActiveDocument();
    FAIL() << "the failure did not reach the caller";
  } catch (const host::SaveError& error) {
    EXPECT_EQ(error.Step(), run.step);
    // Both sides are converted to unsigned long, so a negative HRESULT compares by its bits.
    EXPECT_EQ(static_cast<unsigned long>(error.Code()), static_cast<unsigned long>(run.code));
    if (run.description.empty()) {
      EXPECT_FALSE(error.Description().empty());
    } else {
      EXPECT_EQ(error.Description(), run.description);
    }
    if (!run.what.empty()) {
      EXPECT_EQ(std::string(error.what()), run.what);
    }
    if (!run.reason.empty()) {
      EXPECT_EQ(error.Reason(), run.reason);
    }
    // Every failure case expects false unless it sets documentSaved.
    EXPECT_EQ(error.DocumentSaved(), run.documentSaved);
  }
  const Lines journal = standIn_.JournalWhenAllReleased();
  // The calls stop at the failing step: GetTypeFails scripts a drawing, yet the journal ends at
  // the first GetType, with no Save.
  EXPECT_EQ(journal::Calls(journal), run.calls);
  ExpectReleasedAndLookedUp(journal);
}

// In DescriptionIsNotAscii the script carries UTF-8 bytes; the description comes back as wide text
// with U+2013 and U+00FC, and what() holds the same UTF-8 bytes inside its sentence.
// CreationRefused fails before any call, so its list is empty. GetTypeFails and
// SaveFailsWithoutDescription give no text, so only a non-empty system description is checked.
INSTANTIATE_TEST_SUITE_P(
    Host, FailedRuns,
    ::testing::Values(
        FailedRun{.name = "CreationRefused",
                  .script = "fail Create 0x80070005\n",
                  .step = host::SaveStep::Create,
                  .code = long(0x80070005),
                  .calls = {}},
        FailedRun{.name = "ActiveDocFails",
                  .script = "fail ActiveDoc 0x80004005 No session\n",
                  .step = host::SaveStep::ActiveDoc,
                  .code = long(0x80004005),
                  .calls = {kActiveDoc},
                  .description = L"No session",
                  .what = "SolidWorks did not tell which document is active (No session; error 0x80004005).",
                  .reason = L"No session; error 0x80004005"},
        FailedRun{.name = "GetTypeFails",
                  .script = "document drawing\nfail GetType 0x80004005\n",
                  .step = host::SaveStep::GetType,
                  .code = long(0x80004005),
                  .calls = {kActiveDoc, kGetType}},
        FailedRun{.name = "GetTypeFailsWithDescription",
                  .script = "document part\nfail GetType 0x80004005 No window\n",
                  .step = host::SaveStep::GetType,
                  .code = long(0x80004005),
                  .calls = {kActiveDoc, kGetType},
                  .description = L"No window",
                  .reason = L"No window; error 0x80004005"},
        // The host's full stop is its own; the reason, set inside a sentence, goes without it.
        FailedRun{.name = "SaveFailsWithDescription",
                  .script = "document part\nfail Save 0x80030070 The disk is full.\n",
                  .step = host::SaveStep::Save,
                  .code = long(0x80030070),
                  .calls = {kActiveDoc, kGetType, kSave},
                  .description = L"The disk is full.",
                  .what = "SolidWorks did not save the document (The disk is full; error 0x80030070).",
                  .reason = L"The disk is full; error 0x80030070"},
        FailedRun{.name = "SaveFailsWithoutDescription",
                  .script = "document assembly\nfail Save 0x80070005\n",
                  .step = host::SaveStep::Save,
                  .code = long(0x80070005),
                  .calls = {kActiveDoc, kGetType, kGetType, kSave}},
        FailedRun{.name = "DescriptionIsNotAscii",
                  .script = "document part\nfail Save 0x80004005 Speicher voll \xE2\x80\x93 \xC3\xBC\n",
                  .step = host::SaveStep::Save,
                  .code = long(0x80004005),
                  .calls = {kActiveDoc, kGetType, kSave},
                  .description = L"Speicher voll \u2013 \u00FC",
                  .what = "SolidWorks did not save the document (Speicher voll \xE2\x80\x93 \xC3\xBC; error 0x80004005).",
                  .reason = L"Speicher voll \u2013 \u00FC; error 0x80004005"},
        FailedRun{.name = "MessageFailsAfterAPartWasSaved",
                  .script = "document part\nfail SendMsgToUser 0x80004005 No window\n",
                  .step = host::SaveStep::SendMsgToUser,
                  .code = long(0x80004005),
                  .calls = {kActiveDoc, kGetType, kSave, Message(kPart)},
                  .description = L"No window",
                  .reason = L"No window; error 0x80004005",
                  .documentSaved = true},
        FailedRun{.name = "MessageFailsAfterADrawingWasSaved",
                  .script = "document drawing\nfail SendMsgToUser 0x80004005 No window.\n",
                  .step = host::SaveStep::SendMsgToUser,
                  .code = long(0x80004005),
                  .calls = {kActiveDoc, kGetType, kGetType, kGetType, kSave, Message(kDrawing)},
                  .description = L"No window.",
                  .reason = L"No window; error 0x80004005",
                  .documentSaved = true},
        // The message that no document is active is the only call: nothing was saved.
        FailedRun{.name = "MessageFailsWithNoDocument",
                  .script = "document none\nfail SendMsgToUser 0x80004005 No window\n",
                  .step = host::SaveStep::SendMsgToUser,
                  .code = long(0x80004005),
                  .calls = {kActiveDoc, Message(kNoDocument)},
                  .description = L"No window",
                  .reason = L"No window; error 0x80004005"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveActiveDocumentTest, HostThatCrashesInsideSaveFailsFastAndTheNextRunWorks) {
  standIn_.Script("document part\ncrash Save\n");

  // Timed from before the call, so the bound covers starting the server as well as the crash.
  const auto start = std::chrono::steady_clock::now();
  try {
    host::SaveActiveDocument();
    FAIL() << "the crash did not reach the caller";
  } catch (const host::SaveError& error) {
    EXPECT_EQ(error.Step(), host::SaveStep::Save);
    // Any failure code: the crash is seen at Save, whatever code COM gives it.
    EXPECT_LT(error.Code(), 0);
  }
  // Fails fast: the crash reaches the caller within milliseconds of the call, where a save left
  // waiting on the dead server would wait out an RPC timeout far longer than this ceiling. The
  // room is for starting the server on a loaded machine running the tests side by side.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  // Read with Journal: the crashed server's objects are not released.
  const Lines crashed = standIn_.Journal();
  EXPECT_EQ(journal::Calls(crashed), (Lines{kActiveDoc, kGetType, kSave}));
  // Exactly one crash line: the crash took place once, at the scripted Save.
  EXPECT_EQ(journal::Starting(crashed, "crash ").size(), 1u);

  // A new script without the crash, for the run that must succeed.
  standIn_.Script("document part\n");
  host::SaveActiveDocument();
  const Lines next = standIn_.JournalWhenAllReleased();
  // One "server start" line, and only the four calls of the new run: the journal read here holds
  // nothing from before the crash.
  EXPECT_EQ(journal::Starting(next, "server start").size(), 1u);
  EXPECT_EQ(journal::Calls(next), (Lines{kActiveDoc, kGetType, kSave, Message(kPart)}));
  // The successful run after the crash must still release every object and look up each call by
  // name first.
  ExpectReleasedAndLookedUp(next);
}

}  // namespace
