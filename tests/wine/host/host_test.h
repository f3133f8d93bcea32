#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/save_active_document.h"
#include "support/journal_reading.h"
#include "support/standin.h"

// What every host test stands on: COM for this thread, the stand-in host registered once per test
// suite, and a script and journal of its own for each case.
class HostTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(StandIn::Run(L"-RegServer"), 0u); }

  // What holds after every run that reached the host: every object released, the document before
  // its application, and every call looked up by name right before it.
  static void ExpectReleasedAndLookedUp(const std::vector<std::string>& journal) {
    EXPECT_EQ(journal::Unreleased(journal), journal::Lines{});
    EXPECT_TRUE(journal::DocumentsReleasedBeforeApplication(journal));
    EXPECT_EQ(journal::CallsNotLookedUpFirst(journal), journal::Lines{});
  }

  host::ComApartment com_;
  StandIn standIn_;
};
