// A failed save tells whether SolidWorks had saved the document before the failure: only then was
// it its message about the save alone that failed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/save_active_document.h"
#include "support/standin.h"

namespace {

struct SavedOrNot {
  const char* name;
  std::string script;
  host::SaveStep step;
  bool documentSaved;
};

void PrintTo(const SavedOrNot& run, std::ostream* out) { *out << run.name; }

class SavedOrNotRuns : public ::testing::TestWithParam<SavedOrNot> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(StandIn::Run(L"-RegServer"), 0u); }

  host::ComApartment com_;
  StandIn standIn_;
};

TEST_P(SavedOrNotRuns, TellWhetherTheDocumentWasSaved) {
  standIn_.Script(GetParam().script);
  try {
    host::SaveActiveDocument();
    FAIL() << "the failure did not reach the caller";
  } catch (const host::SaveError& error) {
    EXPECT_EQ(error.Step(), GetParam().step);
    // True only where the message failed after a part or a drawing was saved; with no document, or
    // a failure at GetType or Save, it is false.
    EXPECT_EQ(error.DocumentSaved(), GetParam().documentSaved);
    // The reason drops the host's closing full stop, so "No window." in the drawing case still
    // gives "No window; error 0x80004005".
    EXPECT_EQ(error.Reason(), L"No window; error 0x80004005");
  }
}

// Each case is named by its name field, e.g.
// Host/SavedOrNotRuns.TellWhetherTheDocumentWasSaved/SaveFails.
INSTANTIATE_TEST_SUITE_P(
    Host, SavedOrNotRuns,
    ::testing::Values(
        SavedOrNot{"MessageFailsAfterAPartWasSaved", "document part\nfail SendMsgToUser 0x80004005 No window\n",
                   host::SaveStep::SendMsgToUser, true},
        SavedOrNot{"MessageFailsAfterADrawingWasSaved", "document drawing\nfail SendMsgToUser 0x80004005 No window.\n",
                   host::SaveStep::SendMsgToUser, true},
        SavedOrNot{"MessageFailsWithNoDocument", "document none\nfail SendMsgToUser 0x80004005 No window\n",
                   host::SaveStep::SendMsgToUser, false},
        SavedOrNot{"SaveFails", "document part\nfail Save 0x80004005 No window\n", host::SaveStep::Save, false},
        SavedOrNot{"GetTypeFails", "document part\nfail GetType 0x80004005 No window\n", host::SaveStep::GetType,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
