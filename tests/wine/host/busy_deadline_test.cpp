// The limit on a busy host bounds a whole save: one budget of busy waits for all of its calls
// together, which only the waits on "busy" answers use up, never a call that SolidWorks works on.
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
    // A server already running, so that the measured save does not spend its time starting one;
    // and how long a whole save takes on this machine now, as loaded as it is.
    standIn_.Script("document part\n");
    host::SaveActiveDocument();
    const auto start = std::chrono::steady_clock::now();
    host::SaveActiveDocument();
    oneSave_ = std::chrono::steady_clock::now() - start;
  }

  std::chrono::steady_clock::duration oneSave_{};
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
    // The busy waits end at the limit; what comes on top is about one save's calls, measured above.
    // A second of slack keeps a passing stall on a loaded machine from failing the check.
    EXPECT_LT(elapsed, 1000ms + 3 * oneSave_ + 1s) << "a save ends soon after its limit";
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
        // The time a busy answer takes counts too: a host slow to say it is busy is not waited on
        // for longer.
        DeadlineRun{"SlowToSayItIsBusyForGood", "document part\ndelay Save 400\nbusy Save 1000000\n", false,
                    host::SaveStep::Save},
        DeadlineRun{"BusyAtTwoCallsForLessThanTheLimitTogether", "document part\nbusy ActiveDoc 3\nbusy Save 3\n",
                    true},
        // Only busy answers count against the limit: a host that answers slowly is waited for, and
        // a busy answer after it is tried again.
        DeadlineRun{"SlowButNeverBusy", "document part\ndelay Save 1500\n", true},
        DeadlineRun{"SlowCallThenBusyOnce", "document part\ndelay ActiveDoc 1500\nbusy GetType 1\n", true},
        DeadlineRun{"SlowToStartThenBusyOnce", "document part\ndelay Create 1500\nbusy ActiveDoc 1\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
