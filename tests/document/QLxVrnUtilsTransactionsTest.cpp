/*
 * Checks the transaction helpers of QLxVrnUtils and the scoped QLxTxnWrapper against the host's
 * transaction manager and its log. For a singleton transaction the caller keeps a started flag and
 * an id, which the start call fills in and the stop call reads. The wrapper keeps its transaction
 * itself and ends it on leaving its scope. Transactions nest and an outer one cannot end before an
 * inner one, so each test has to close what it opened.
 */
#include <gtest/gtest.h>

#include "document/QLxTxnWrapper.h"
#include "document/VrnDocumentFixture.h"
#include "platform/nhe/NHeTxnMgr.h"
#include "platform/standin/NheControls.h"
#include "platform/standin/YkControls.h"

namespace {

using standin::TxnLogEntry;
using Kind = standin::TxnLogEntry::Kind;

class VrnTransactions : public VrnDocumentFixture {
 protected:
  // The count is taken before the base class tears down, so it shows what the test itself left
  // open.
  void TearDown() override {
    EXPECT_EQ(NHeTxnMgr::Get().GetOpenTxnCount(), 0u) << "every host transaction of the run ended";
    VrnDocumentFixture::TearDown();
  }
};

// The flag guards both ends: starting does nothing while it is set, and stopping does nothing once
// it is clear. Stopping also needs an id other than 0. Five effective or idle calls therefore
// leave just one start and one commit in the log.
TEST_F(VrnTransactions, SingletonTransactionStartsOnceAndStopsOnce) {
  KYxPartDoc* document = standin::NewPartDoc();
  bool started = false;
  DWORD id = 0;
  QLxVrnUtils::StartSingletonTransaction(document, started, id);
  EXPECT_TRUE(started);
  EXPECT_EQ(id, 1u);
  QLxVrnUtils::StartSingletonTransaction(document, started, id);
  EXPECT_EQ(id, 1u) << "a started transaction is not started again";
  EXPECT_EQ(standin::DontDeleteMeCount(document), 0) << "the document is let go once the transaction runs";

  QLxVrnUtils::StopSingletonTransaction(started, 0);
  EXPECT_TRUE(started) << "id 0 names no transaction";
  QLxVrnUtils::StopSingletonTransaction(started, id);
  EXPECT_FALSE(started);
  QLxVrnUtils::StopSingletonTransaction(started, id);  // stopped already: nothing
  EXPECT_EQ(standin::TxnLog(), (std::vector<TxnLogEntry>{{Kind::Start, 1, L""}, {Kind::Commit, 1, L""}}));
}

// The start may take back only its own mark on the document, so a count of 1 must still be 1
// afterwards. A null document has nothing to mark and the transaction starts all the same.
TEST_F(VrnTransactions, SingletonStartKeepsAnotherHoldersDeletionMark) {
  KYxPartDoc* document = standin::NewPartDoc();
  document->IncrementDontDeleteMe();  // another holder keeps the document open
  bool started = false;
  DWORD id = 0;
  QLxVrnUtils::StartSingletonTransaction(document, started, id);
  EXPECT_EQ(standin::DontDeleteMeCount(document), 1);
  QLxVrnUtils::StopSingletonTransaction(started, id);

  bool startedWithoutDocument = false;
  QLxVrnUtils::StartSingletonTransaction(nullptr, startedWithoutDocument, id);
  EXPECT_TRUE(startedWithoutDocument);
  QLxVrnUtils::StopSingletonTransaction(startedWithoutDocument, id);
}

TEST_F(VrnTransactions, FailedSingletonStartIsNotReportedAsStarted) {
  KYxPartDoc* document = standin::NewPartDoc();
  bool started = false;
  // A value no start would give here, so finding it again shows that a failed start does not write
  // the id.
  DWORD id = 77;
  standin::FailNext("NHeTxnMgr::StartTxn");
  QLxVrnUtils::StartSingletonTransaction(document, started, id);
  EXPECT_FALSE(started);
  EXPECT_EQ(id, 77u);
  EXPECT_EQ(standin::DontDeleteMeCount(document), 0);
  EXPECT_TRUE(standin::TxnLog().empty());

  QLxVrnUtils::StartSingletonTransaction(document, started, id);
  EXPECT_TRUE(started) << "a later call tries again";
  QLxVrnUtils::StopSingletonTransaction(started, id);
}

TEST_F(VrnTransactions, StopClearsStartedEvenWhenTheHostCannotEndTheTransaction) {
  bool started = false;
  DWORD id = 0;
  QLxVrnUtils::StartSingletonTransaction(nullptr, started, id);
  // A transaction opened inside the singleton one keeps it from ending.
  DWORD inner = 0;
  ASSERT_TRUE(NHeTxnMgr::Get().StartTxn(nullptr, L"inner", inner).IsSuccess());
  // The flag is cleared whether or not the host ends the transaction, so a second stop would do
  // nothing. Both transactions are still open and are ended directly, the inner one first.
  QLxVrnUtils::StopSingletonTransaction(started, id);
  EXPECT_FALSE(started);
  EXPECT_EQ(NHeTxnMgr::Get().GetOpenTxnCount(), 2u);
  NHeTxnMgr::Get().EndTxn(inner);
  NHeTxnMgr::Get().EndTxn(id);
}

// Merging needs an earlier completed transaction as its target. After the second one ends there
// would be two, and folding it into the first brings the count back to 1; the log entry carries
// the first id as target.
TEST_F(VrnTransactions, CoalescingNeedsMoreThanOneCompletedTransaction) {
  DWORD first = 0, second = 0;
  NHeTxnMgr& manager = NHeTxnMgr::Get();
  manager.StartTxn(nullptr, L"first", first);
  manager.EndTxn(first);
  QLxVrnUtils::CoalesceCompletedTransaction(first);
  EXPECT_EQ(manager.GetCompletedTxns(true), 1u) << "nothing to merge with";

  manager.StartTxn(nullptr, L"second", second);
  manager.EndTxn(second);
  QLxVrnUtils::CoalesceCompletedTransaction(second);
  EXPECT_EQ(manager.GetCompletedTxns(true), 1u);
  EXPECT_EQ(standin::TxnLog().back(), (TxnLogEntry{Kind::Coalesce, second, L"second", first}));
}

// The wrapper commits on leaving its scope if success was marked, and aborts otherwise. Scripting
// is allowed only while a current transaction exists and is suspended.
TEST_F(VrnTransactions, WrapperOpensATransactionOnlyOutsideAnActiveOne) {
  KYxPartDoc* document = standin::NewPartDoc();
  {
    QLxTxnWrapper wrapper(L"Import");
    EXPECT_TRUE(wrapper.HoldsTransaction());
    EXPECT_FALSE(QLxVrnUtils::AllowScripting()) << "inside an active transaction";
    {
      QLxTxnWrapper nested(L"Nested");
      EXPECT_FALSE(nested.HoldsTransaction());
      nested.SetSucceeded(document);  // nothing held: nothing to mark
    }
    wrapper.SetSucceeded(document);
  }
  // Read after the scope has closed, because the commit happens there. The nested wrapper leaves
  // no entry.
  EXPECT_EQ(standin::TxnLog(), (std::vector<TxnLogEntry>{{Kind::Start, 1, L"Import"}, {Kind::Commit, 1, L"Import"}}));
  EXPECT_FALSE(QLxVrnUtils::AllowScripting()) << "no current transaction";

  DWORD suspended = 0;
  NHeTxnMgr::Get().StartTxn(nullptr, L"Suspended", suspended);
  standin::SetTxnActive(suspended, false);
  EXPECT_TRUE(QLxVrnUtils::AllowScripting());
  {
    QLxTxnWrapper wrapper(L"Inside suspended");
    EXPECT_TRUE(wrapper.HoldsTransaction()) << "a suspended transaction does not cover the work";
  }
  // Import took id 1 and Suspended id 2, so this wrapper got 3; it was never marked as succeeded
  // and is aborted.
  EXPECT_EQ(standin::TxnLog().back(), (TxnLogEntry{Kind::Abort, 3, L"Inside suspended"}));
  NHeTxnMgr::Get().EndTxn(suspended);
}

}  // namespace
