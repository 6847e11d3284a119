/*
 * Checks that the wrapper starts a transaction when constructed and ends it when destroyed. It
 * commits if `SetSucceeded` was called in between and aborts otherwise, so leaving the scope early
 * undoes the work. The transaction log and the journal record both ends.
 */
#include "platform/yk/YKxTxnWrapper.h"

#include <gtest/gtest.h>

#include "platform/nhe/NHeTxnMgr.h"
#include "platform/standin/Controls.h"
#include "platform/standin/NheControls.h"
#include "platform/standin/YkControls.h"

namespace {

using Kind = standin::TxnLogEntry::Kind;

class YKxTxnWrappers : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(YKxTxnWrappers, EndsItsTransactionCommittedOnlyAfterSetSucceeded) {
  struct Case {
    bool succeeded;
    Kind end;
    const char* journal;
  };
  const Case cases[] = {{true, Kind::Commit, "EndTxn 1 Import committed"},
                        {false, Kind::Abort, "EndTxn 1 Import aborted"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.succeeded);
    // Restarts the ids, so both rows can expect transaction 1.
    standin::Reset();
    KYxPartDoc* doc = standin::NewPartDoc();
    {
      YKxTxnWrapper wrapper(L"Import", false);
      ASSERT_TRUE(wrapper.IsOpen());
      EXPECT_EQ(NHeTxnMgr::Get().GetTxn(kNHeCurrentTxn)->GetId(), wrapper.GetTxnId());
      if (c.succeeded) wrapper.SetSucceeded(doc->GetNHeDb());
      // `SetSucceeded` just marks the outcome; the commit itself waits for the destructor at the
      // end of this block.
      EXPECT_EQ(standin::TxnLog().size(), 1u);  // still open
    }
    EXPECT_EQ(NHeTxnMgr::Get().GetTxn(kNHeCurrentTxn), nullptr);
    std::vector<standin::TxnLogEntry> expected = {{Kind::Start, 1, L"Import"},
                                                  {c.end, 1, L"Import"}};
    EXPECT_EQ(standin::TxnLog(), expected);
    EXPECT_EQ(standin::Journal(), (std::vector<std::string>{"StartTxn 1 Import", c.journal}));
  }
}

TEST_F(YKxTxnWrappers, WrapperWhoseStartFailedEndsNothing) {
  standin::FailNext("NHeTxnMgr::StartTxn");
  {
    YKxTxnWrapper wrapper(L"Import", true);
    EXPECT_FALSE(wrapper.IsOpen());
    // With no transaction open this must do nothing, and the destructor must not end one either.
    wrapper.SetSucceeded(nullptr);
  }
  EXPECT_TRUE(standin::TxnLog().empty());
  EXPECT_TRUE(standin::Journal().empty());
}

}  // namespace
