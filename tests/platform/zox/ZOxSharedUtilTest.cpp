/*
 * Checks that the running language ID starts at 1033, follows the value a test sets, and returns
 * to 1033 on reset, which the fixture also does before the test.
 */
#include "platform/zox/ZOxSharedUtil.h"

#include <gtest/gtest.h>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"

namespace {

class RunningLanguage : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(RunningLanguage, IsUsEnglishUntilSetAndAgainAfterReset) {
  EXPECT_EQ(ZOxSharedUtil::GetRunningLanguageID(), 1033);
  standin::SetRunningLanguageID(1031);
  EXPECT_EQ(ZOxSharedUtil::GetRunningLanguageID(), 1031);
  standin::Reset();
  EXPECT_EQ(ZOxSharedUtil::GetRunningLanguageID(), 1033);
}

}  // namespace
