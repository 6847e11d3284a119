// The process-wide STL flag follows the live guards, nested ones included.
#include "document/QLxSTLUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using QLxSTLUtil::ProducingSTLFlag;

// Steps: '+' makes a guard, '-' ends the newest live one, '<' ends the oldest;
// `on` is the flag after each step.
TEST(ProducingSTLFlagTest, OnWhileAnyGuardLives) {
  const struct {
    const char* steps;
    const char* on;
  } cases[] = {
      {"+-", "10"},
      {"++--", "1110"},
      {"++<-", "1110"},
      {"+-+-", "1010"},
      {"+++-<-", "111110"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    ASSERT_FALSE(ProducingSTLFlag::IsOn());
    std::vector<std::unique_ptr<ProducingSTLFlag>> guards;
    for (int i = 0; c.steps[i]; ++i) {
      if (c.steps[i] == '+') guards.push_back(std::make_unique<ProducingSTLFlag>());
      if (c.steps[i] == '-') guards.pop_back();
      if (c.steps[i] == '<') guards.erase(guards.begin());
      EXPECT_EQ(ProducingSTLFlag::IsOn(), c.on[i] == '1') << "after step " << i;
    }
  }
}

}  // namespace
