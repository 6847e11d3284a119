/*
 * Walks the chain from `KJxUtil` to the host preferences to the file preferences, which tests
 * steer through the `standin` controls. The report type reads as zero until a test sets it, and a
 * reset brings the zero back.
 */
#include "platform/yk/YKxPreferences.h"

#include <gtest/gtest.h>

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxFilePreferences.h"

namespace {

class HostPreferences : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }

  static int reportType() { return KJxUtil::GetPreferences()->GetFilePreferences()->GetSaveTransReportType(); }
};

TEST_F(HostPreferences, SaveTransReportTypeIsZeroUntilSetAndAgainAfterReset) {
  EXPECT_EQ(reportType(), 0);
  standin::SetSaveTransReportType(2);
  EXPECT_EQ(reportType(), 2);
  standin::Reset();
  EXPECT_EQ(reportType(), 0);
}

TEST_F(HostPreferences, EachLevelCanBeMadeMissingOnce) {
  // An armed failure is used up by one call, so the same call works again right after.
  standin::FailNext("KJxUtil::GetPreferences");
  EXPECT_EQ(KJxUtil::GetPreferences(), nullptr);
  YKxPreferences* preferences = KJxUtil::GetPreferences();
  ASSERT_NE(preferences, nullptr);
  standin::FailNext("YKxPreferences::GetFilePreferences");
  EXPECT_EQ(preferences->GetFilePreferences(), nullptr);
  EXPECT_NE(preferences->GetFilePreferences(), nullptr);
}

}  // namespace
