#pragma once
// The object store's transaction manager, one per process (NHeTxnMgr::Get()).
// It keeps a stack of open transactions, the list of completed ones and a log of
// what was started, ended and coalesced. Nothing is ever rolled back: ending a
// transaction that did not succeed only records that it was aborted.
//  1. StartTxn(db, name, id) opens a transaction inside the current one and
//     hands out its id (ids count up from 1).
//  2. GetTxn(kNHeCurrentTxn) is the innermost open transaction, or null.
//  3. EndTxn(id) ends the innermost transaction, committed by default.
//  4. CoalesceWithPreviousIdedTxn(id) merges a committed transaction into the
//     committed one before it.
// Each call that can fail may be made to fail by a test under the name
// "NHeTxnMgr::<call>"; the test controls are in platform/standin/NheControls.h.
#include <memory>
#include <string>
#include <vector>

#include "platform/nhe/NHeTxn.h"
#include "platform/win/WinTypes.h"
#include "platform/zox/ZOxResult.h"

class NHeDb;
namespace standin::detail {
struct TxnMgrAccess;
}

// GetTxn's kind for the current (innermost open) transaction.
inline constexpr DWORD kNHeCurrentTxn = 0xFFFFFFFE;

class NHeTxnMgr {
 public:
  static NHeTxnMgr& Get();

  // kNHeCurrentTxn: the innermost open transaction; any other value: the open
  // or completed transaction of that id. Null when there is none.
  NHeTxn* GetTxn(DWORD kind) const;
  ZOxResult StartTxn(NHeDb* db, const std::wstring& name, DWORD& id);
  ZOxResult EndTxn(DWORD id, bool committed = true);
  ZOxResult CoalesceWithPreviousIdedTxn(DWORD id);
  // Number of committed transactions still on record (coalescing merges two
  // into one). The flag asks for transactions with ids only; every
  // transaction of this store has one.
  ULONG GetCompletedTxns(bool idedOnly) const;
  std::size_t GetOpenTxnCount() const { return m_open.size(); }

 private:
  friend struct standin::detail::TxnMgrAccess;
  NHeTxnMgr() = default;
  NHeTxn* Find(DWORD id) const;

  DWORD m_nextId = 1;
  std::vector<std::unique_ptr<NHeTxn>> m_open;       // innermost last
  std::vector<std::unique_ptr<NHeTxn>> m_completed;  // in the order they ended
};
