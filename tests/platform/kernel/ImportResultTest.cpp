#include "platform/kernel/ImportResult.h"

#include <gtest/gtest.h>

namespace {

// The message built from a kernel result depends on whether a debug text is
// present at all, so a set empty text must differ from none.
TEST(ImportResult, DebugTextIsNullUntilSetEvenWhenSetEmpty) {
  ImportResult result(Import::kSeverityWarning, 17, "face 3");
  EXPECT_EQ(result.GetDebugString(), nullptr);
  EXPECT_EQ(result.GetErrType(), Import::kSeverityWarning);
  EXPECT_EQ(result.GetErrorCode(), 17);
  EXPECT_STREQ(result.GetEntityId(), "face 3");

  result.SetDebugString("");
  ASSERT_NE(result.GetDebugString(), nullptr);
  EXPECT_STREQ(result.GetDebugString(), "");
  result.ClearDebugString();
  EXPECT_EQ(result.GetDebugString(), nullptr);

  EXPECT_STREQ(ImportResult().GetEntityId(), "");
  static_assert(sizeof(Import::ImportErrorSeverity) == 4);
  EXPECT_EQ(Import::kSeverityDebug, 5);
}

}  // namespace
