#include "platform/nhe/NHeTxnMgr.h"

#include <gtest/gtest.h>

#include "platform/nhe/NHeDb.h"
#include "platform/nhe/NHeResultCodes.h"
#include "platform/standin/Controls.h"
#include "platform/standin/NheControls.h"

namespace {

using Kind = standin::TxnLogEntry::Kind;

class NHeTxns : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }

  DWORD start(const std::wstring& name) {
    // StartTxn reports the new id through this variable; if it fails, the expectation reports it
    // and the caller gets 0.
    DWORD id = 0;
    EXPECT_TRUE(mgr.StartTxn(&db, name, id).IsSuccess());
    return id;
  }
  // Starts and ends one transaction.
  DWORD complete(const std::wstring& name, bool committed = true) {
    DWORD id = start(name);
    EXPECT_TRUE(mgr.EndTxn(id, committed).IsSuccess());
    return id;
  }

  NHeTxnMgr& mgr = NHeTxnMgr::Get();
  NHeDb db{L"Part1"};
};

TEST_F(NHeTxns, OpenTransactionsNestAndOnlyTheInnermostEnds) {
  EXPECT_EQ(mgr.GetTxn(kNHeCurrentTxn), nullptr);
  DWORD outer = start(L"Import");
  DWORD inner = start(L"Place");
  ASSERT_NE(mgr.GetTxn(kNHeCurrentTxn), nullptr);
  EXPECT_EQ(mgr.GetTxn(kNHeCurrentTxn)->GetId(), inner);
  EXPECT_TRUE(mgr.GetTxn(kNHeCurrentTxn)->IsActive());
  EXPECT_EQ(mgr.GetTxn(outer)->GetDb(), &db);

  // The outer transaction cannot end while the inner one is open, and the refusal must leave both
  // as they were, since they end normally below.
  EXPECT_EQ(mgr.EndTxn(outer).GetErrorCode(), NHE_E_TXN_NOT_CURRENT);
  EXPECT_EQ(mgr.EndTxn(99).GetErrorCode(), NHE_E_NO_SUCH_TXN);
  EXPECT_TRUE(mgr.EndTxn(inner).IsSuccess());
  EXPECT_EQ(mgr.GetTxn(kNHeCurrentTxn)->GetId(), outer);
  EXPECT_TRUE(mgr.EndTxn(outer, false).IsSuccess());
  EXPECT_EQ(mgr.GetTxn(kNHeCurrentTxn), nullptr);
  // An ended transaction can still be looked up by its id, though it is no longer the current one.
  EXPECT_EQ(mgr.GetTxn(outer)->GetState(), NHeTxn::State::Aborted);
  EXPECT_EQ(mgr.GetCompletedTxns(true), 1u);  // the aborted one is not counted

  // The two refused EndTxn calls leave no entry here; inner closes before outer.
  std::vector<standin::TxnLogEntry> expected = {{Kind::Start, outer, L"Import"},
                                                {Kind::Start, inner, L"Place"},
                                                {Kind::Commit, inner, L"Place"},
                                                {Kind::Abort, outer, L"Import"}};
  EXPECT_EQ(standin::TxnLog(), expected);
  EXPECT_TRUE(standin::JournalHas("EndTxn 1 Import aborted"));
}

TEST_F(NHeTxns, CoalescingMergesIntoThePreviousCommittedTransaction) {
  DWORD first = complete(L"A");
  DWORD aborted = complete(L"B", false);
  DWORD third = complete(L"C");
  DWORD open = start(L"D");

  struct Case {
    DWORD id;
    DWORD error;
  };
  // The rows run in order on shared state. Ids are 1 to 4: merging 3 passes over the aborted 2 and
  // lands in 1, after which 3 no longer exists, so the same call fails in the last row.
  const Case cases[] = {
      {open, NHE_E_TXN_NOT_COMPLETED},
      {aborted, NHE_E_TXN_NOT_COMPLETED},
      {first, NHE_E_NO_PREVIOUS_TXN},
      {77, NHE_E_NO_SUCH_TXN},
      {third, 0},  // skips the aborted one
      {third, NHE_E_NO_SUCH_TXN},  // merged away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(mgr.CoalesceWithPreviousIdedTxn(c.id).GetErrorCode(), c.error);
  }
  // Two transactions were committed, and the merge turned them into one.
  EXPECT_EQ(mgr.GetCompletedTxns(true), 1u);
  EXPECT_EQ(standin::TxnLog().back(), (standin::TxnLogEntry{Kind::Coalesce, third, L"C", first}));
  EXPECT_TRUE(standin::JournalHas("CoalesceTxn 3 into 1"));
}

TEST_F(NHeTxns, NamedCallsFailOnRequestAndChangeNothing) {
  DWORD id = 123;
  standin::FailNext("NHeTxnMgr::StartTxn");
  EXPECT_EQ(mgr.StartTxn(nullptr, L"X", id).GetErrorCode(), NHE_E_CALL_FAILED);
  // A failed start must leave the caller's variable alone, hence the odd starting value.
  EXPECT_EQ(id, 123u);
  EXPECT_TRUE(standin::TxnLog().empty());

  id = start(L"X");
  standin::FailNext("NHeTxnMgr::EndTxn");
  EXPECT_FALSE(mgr.EndTxn(id).IsSuccess());
  // The failed end leaves the transaction open, so it still counts.
  EXPECT_EQ(mgr.GetOpenTxnCount(), 1u);
}

TEST_F(NHeTxns, SuspendedTransactionIsNotActive) {
  DWORD id = start(L"X");
  ASSERT_TRUE(standin::SetTxnActive(id, false));
  EXPECT_FALSE(mgr.GetTxn(kNHeCurrentTxn)->IsActive());
  // No transaction has this id, so there is nothing to switch.
  EXPECT_FALSE(standin::SetTxnActive(id + 1, false));
}

TEST_F(NHeTxns, ResetForgetsTransactionsAndRestartsIds) {
  complete(L"A");
  start(L"B");
  standin::Reset();
  EXPECT_EQ(mgr.GetOpenTxnCount(), 0u);
  EXPECT_EQ(mgr.GetCompletedTxns(true), 0u);
  EXPECT_TRUE(standin::TxnLog().empty());
  // Two ids were used before the reset, so without the restart this would be 3.
  EXPECT_EQ(start(L"C"), 1u);
}

}  // namespace
