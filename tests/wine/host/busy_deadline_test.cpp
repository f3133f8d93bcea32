// The limit on a busy host bounds a whole save: one deadline, taken when the save starts, for all
// of its calls together.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/save_active_document.h"
#include "host_test.h"
#include "support/journal_reading.h"

namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

const host::BusyRetry kOneSecond{1000ms, 50ms};

struct DeadlineRun {
  const char* name;
  std::string script;
  bool completes;
  std::optional<host::SaveStep> failsAt = {};  // empty: not checked
};

void PrintTo(const DeadlineRun& run, std::ostream* out) { *out << run.name; }

class DeadlineRuns : public HostTest, public ::testing::WithParamInterface<DeadlineRun> {
 protected:
  void SetUp() override {
    // A server already running, so that the measured save does not spend its time starting one.
    standIn_.Script("document part\n");
    host::SaveActiveDocument();
  }
};

TEST_P(DeadlineRuns, EndAtTheSavesDeadlineAndReleaseEverything) {
  const DeadlineRun& run = GetParam();
  standIn_.Script(run.script);

  std::optional<host::SaveError> failure;
  const auto start = std::chrono::steady_clock::now();
  try {
    host::SaveActiveDocument(kOneSecond);
  } catch (const host::SaveError& error) {
    failure = error;
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;

  const Lines journal = standIn_.JournalWhenAllReleased();
  const Lines messages = journal::Starting(journal::Calls(journal), "SendMsgToUser(");
  if (!run.completes) {
    ASSERT_TRUE(failure) << "the save waited on a busy host for longer than its limit";
    EXPECT_EQ(static_cast<unsigned long>(failure->Code()), 0x80010001ul) << "the host's busy answer";
    if (run.failsAt) {
      EXPECT_EQ(failure->Step(), *run.failsAt);
    }
    EXPECT_EQ(failure->Description(), L"SolidWorks was still busy after 1 s, the longest a save waits");
    EXPECT_GE(elapsed, 1000ms);
    EXPECT_LT(elapsed, 2000ms) << "a save ends soon after its deadline";
    EXPECT_EQ(messages, Lines{}) << "nothing was saved, so nothing is told through the host";
  } else {
    EXPECT_FALSE(failure) << (failure ? failure->what() : "");
    EXPECT_EQ(messages.size(), 1u);
  }
  ExpectReleasedAndLookedUp(journal);
}

INSTANTIATE_TEST_SUITE_P(
    Host, DeadlineRuns,
    ::testing::Values(
        // Each call alone is busy for well under the limit (9 answers 50 ms apart); together they
        // are busy for longer than it.
        DeadlineRun{"BusyAtThreeCallsForLongerThanTheLimitTogether",
                    "document part\nbusy ActiveDoc 9\nbusy GetType 9\nbusy Save 9\n", false},
        DeadlineRun{"BusyForGoodAtSave", "document part\nbusy Save 1000000\n", false, host::SaveStep::Save},
        DeadlineRun{"BusyAtTwoCallsForLessThanTheLimitTogether", "document part\nbusy ActiveDoc 3\nbusy Save 3\n",
                    true},
        // Only busy answers count against the deadline: a host that answers slowly is waited for.
        DeadlineRun{"SlowButNeverBusy", "document part\ndelay Save 1500\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
