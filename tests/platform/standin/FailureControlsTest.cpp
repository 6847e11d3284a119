#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/standin/Controls.h"

namespace {

using Faults = std::vector<std::string>;

// The test plays a stand-in: it consumes through detail::ShouldFail, under
// names the platform's stand-ins declare.
class FailureControls : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  // These tests cause faults deliberately; taking them here keeps leftovers from reaching whatever
  // runs next.
  void TearDown() override { standin::TakeFailureFaults(); }
};

TEST_F(FailureControls, ANameNoStandInDeclaresIsRefusedAtOnce) {
  // Matching is exact: a different case, a trailing space or a mere prefix of a longer name is
  // refused.
  for (const char* name : {"CFile::open", "cfile::Open", "CFile::Open ", "CoCreateInstanceEx",
                           "IXMLDOMDocument::Load", "RegQueryValueEx", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(standin::FailNext(name), std::invalid_argument);
  }
  // The refused near misses must not have armed the real name.
  EXPECT_FALSE(standin::detail::ShouldFail("CFile::Open"));
  EXPECT_EQ(standin::TakeFailureFaults(), Faults{});
}

TEST_F(FailureControls, FailuresNeverConsumedAreFaultsHoweverTheyAreDropped) {
  // One text serves three rows, since 3 asked with 1 consumed and 2 asked with 0 consumed both
  // leave 2.
  const std::string twoLeft = "FailNext(\"CFile::Open\") asked for 2 more failure(s) than the calls made consumed";
  const struct Case {
    const char* what;
    int asked, consumed;
    void (*drop)();
    Faults faults;
  } cases[] = {
      {"all consumed", 3, 3, [] {}, {}},
      {"left pending", 3, 1, [] {}, {twoLeft}},
      {"cleared", 3, 1, standin::ClearFailures, {twoLeft}},
      {"reset", 2, 0, standin::Reset, {twoLeft}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    standin::FailNext("CFile::Open", c.asked);
    for (int i = 0; i < c.consumed; ++i) EXPECT_TRUE(standin::detail::ShouldFail("CFile::Open"));
    c.drop();
    EXPECT_EQ(standin::TakeFailureFaults(), c.faults);
    // Whatever the way of dropping, the pending failures are gone by now, so the call succeeds.
    EXPECT_FALSE(standin::detail::ShouldFail("CFile::Open"));
    EXPECT_EQ(standin::TakeFailureFaults(), Faults{});
  }
}

TEST_F(FailureControls, FailAfterLetsTheFirstCallsThrough) {
  const struct Case {
    const char* what;
    int passes, times, calls;
    const char* outcomes;  // one letter a call: F fails, s succeeds
  } cases[] = {
      {"none let through", 0, 1, 3, "Fss"},
      {"the second fails", 1, 1, 3, "sFs"},
      {"two fail after two", 2, 2, 5, "ssFFs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With 2 passes and 2 failures, calls one and two succeed, three and four fail, and the fifth
    // succeeds again: ssFFs.
    standin::FailAfter("CFile::Open", c.passes, c.times);
    std::string outcomes;
    for (int i = 0; i < c.calls; ++i) outcomes += standin::detail::ShouldFail("CFile::Open") ? 'F' : 's';
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(standin::TakeFailureFaults(), Faults{});
  }
  // Calls that never reach the failures leave them unconsumed.
  standin::FailAfter("CFile::Open", 3);
  // Uses one of three passes, so the single default failure is never reached. The fault is worded
  // as FailNext although FailAfter armed it.
  EXPECT_FALSE(standin::detail::ShouldFail("CFile::Open"));
  EXPECT_EQ(standin::TakeFailureFaults(),
            Faults{"FailNext(\"CFile::Open\") asked for 1 more failure(s) than the calls made consumed"});
  EXPECT_THROW(standin::FailAfter("NoSuchCall", 1), std::invalid_argument);
}

TEST_F(FailureControls, AConsumedNameNobodyDeclaredIsAFaultOfTheStandIn) {
  standin::FailNext("CFile::Open");
  // An undeclared name never fails the call. Asking twice must give one fault, not two, and must
  // not use up the failure armed for the other name.
  EXPECT_FALSE(standin::detail::ShouldFail("NoSuchCall"));
  EXPECT_FALSE(standin::detail::ShouldFail("NoSuchCall"));
  EXPECT_TRUE(standin::detail::ShouldFail("CFile::Open"));
  EXPECT_EQ(standin::TakeFailureFaults(),
            Faults{"a stand-in consumed the failure point \"NoSuchCall\" without declaring it"});
}

TEST_F(FailureControls, ThreadsShareTheFailuresAndTheJournal) {
  // 8 threads make 4000 calls in total against 300 failures, so the failures run out well before
  // the calls do.
  constexpr int kThreads = 8, kCalls = 500, kFailures = 300;
  standin::FailNext("CFile::Open", kFailures);
  // Each thread writes only its own element and the sum is taken after the joins, so the counters
  // need no lock.
  std::vector<int> failed(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &failed] {
      for (int i = 0; i < kCalls; ++i) {
        if (standin::detail::ShouldFail("CFile::Open")) ++failed[t];
        standin::detail::Record("thread " + std::to_string(t) + " call " + std::to_string(i));
        // Reads the journal while other threads append to it. The thread has just recorded a line
        // of its own, so the search must succeed.
        if (i % 50 == 0) {
          EXPECT_TRUE(standin::JournalHas("thread " + std::to_string(t)));
        }
      }
    });
  for (std::thread& thread : threads) thread.join();
  int total = 0;
  for (int n : failed) total += n;
  // How the failures spread over the threads is left open; only the sum is fixed, so none may be
  // lost or handed out twice.
  EXPECT_EQ(total, kFailures);
  const std::vector<std::string> journal = standin::Journal();
  ASSERT_EQ(journal.size(), std::size_t{kThreads * kCalls});
  // Each thread's lines keep their order.
  std::vector<int> next(kThreads);
  for (const std::string& line : journal) {
    // Skips the seven characters of "thread " and reads the number up to the next space.
    const int t = std::stoi(line.substr(7));
    EXPECT_EQ(line, "thread " + std::to_string(t) + " call " + std::to_string(next[t]++));
  }
  EXPECT_EQ(standin::TakeFailureFaults(), Faults{});
}

// Run by the CTest entry StandinFailureCheck.FailsATestThatLeavesAFailure,
// which expects this test to fail with the check's message.
TEST(StandinFailureCheck, DISABLED_LeavesAFailureUnconsumed) { standin::FailNext("CFile::Open"); }

}  // namespace
