// Fails every test that leaves a fault with the stand-ins' failures: a failure
// it asked for (standin::FailNext) that no call consumed, or a failure point a
// stand-in consumed without declaring it. Each test program links this file;
// its static object puts the check among GoogleTest's listeners before main.
#include <gtest/gtest.h>

#include <string>

#include "platform/standin/Controls.h"

namespace {

class StandinFailureCheck : public testing::EmptyTestEventListener {
  // What was left before the test (by another test's suite set-up, say) is not
  // this test's fault.
  void OnTestStart(const testing::TestInfo&) override { standin::TakeFailureFaults(); }

  // Runs before the result printer's OnTestEnd (GoogleTest ends listeners in
  // reverse order), so the failure is printed with the test and fails it.
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : standin::TakeFailureFaults()) ADD_FAILURE() << fault;
  }
};

const bool g_installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new StandinFailureCheck);
  return true;
}();

}  // namespace
