/*
 * Moves each transaction through two lists: starting pushes it on the open stack, ending takes it
 * off the top, sets its final state and appends it to the completed list. Coalescing then removes
 * a committed entry from that list once an earlier committed one is found to take it. Successful
 * steps are written both to a structured log and to the shared text journal. The lists belong to
 * the single manager, and a reset hook empties them between tests.
 */
#include "platform/nhe/NHeTxnMgr.h"

#include <algorithm>

#include "platform/nhe/NHeResultCodes.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/NheControls.h"

namespace standin::detail {

struct TxnMgrAccess {
  static std::vector<TxnLogEntry>& Log() {
    static auto* log = new std::vector<TxnLogEntry>();  // outlives module unloads
    return *log;
  }
  // Empties the manager in place instead of replacing it. This deletes the transactions, so
  // pointers obtained from GetTxn before a reset must not be used after it.
  static void Reset() {
    NHeTxnMgr& mgr = NHeTxnMgr::Get();
    mgr.m_open.clear();
    mgr.m_completed.clear();
    mgr.m_nextId = 1;
    Log().clear();
  }
  // Searches the open transactions only; a completed or unknown id changes nothing and returns
  // false.
  static bool SetActive(DWORD id, bool active) {
    for (auto& txn : NHeTxnMgr::Get().m_open) {
      if (txn->m_id == id) {
        txn->m_active = active;
        return true;
      }
    }
    return false;
  }
};

}  // namespace standin::detail

namespace {

using standin::TxnLogEntry;
using Access = standin::detail::TxnMgrAccess;

const standin::detail::ResetHook g_reset(&Access::Reset);

// Typical journal lines are "StartTxn 1 name", "EndTxn 1 name committed" and "CoalesceTxn 3 into
// 2". Only a coalesce uses intoId; for the other kinds it stays 0 in the log entry.
void log(TxnLogEntry::Kind kind, const NHeTxn& txn, DWORD intoId = 0) {
  Access::Log().push_back(TxnLogEntry{kind, txn.GetId(), txn.GetName(), intoId});
  std::string line;
  switch (kind) {
    case TxnLogEntry::Kind::Start: line = "StartTxn "; break;
    case TxnLogEntry::Kind::Commit:
    case TxnLogEntry::Kind::Abort: line = "EndTxn "; break;
    case TxnLogEntry::Kind::Coalesce: line = "CoalesceTxn "; break;
  }
  line += std::to_string(txn.GetId());
  if (kind == TxnLogEntry::Kind::Coalesce) {
    line += " into " + std::to_string(intoId);
  } else {
    line += " " + standin::detail::Narrow(txn.GetName());
    if (kind == TxnLogEntry::Kind::Commit) line += " committed";
    if (kind == TxnLogEntry::Kind::Abort) line += " aborted";
  }
  standin::detail::Record(std::move(line));
}

}  // namespace

NHeTxnMgr& NHeTxnMgr::Get() {
  // Never destroyed: a module unloading at process exit may still end its work.
  static NHeTxnMgr* mgr = new NHeTxnMgr();
  return *mgr;
}

NHeTxn* NHeTxnMgr::Find(DWORD id) const {
  for (const auto& txn : m_open)
    if (txn->GetId() == id) return txn.get();
  for (const auto& txn : m_completed)
    if (txn->GetId() == id) return txn.get();
  return nullptr;
}

NHeTxn* NHeTxnMgr::GetTxn(DWORD kind) const {
  if (kind == kNHeCurrentTxn) return m_open.empty() ? nullptr : m_open.back().get();
  return Find(kind);
}

const standin::detail::FailurePoint g_failsStartTxn("NHeTxnMgr::StartTxn");

ZOxResult NHeTxnMgr::StartTxn(NHeDb* db, const std::wstring& name, DWORD& id) {
  if (standin::detail::ShouldFail("NHeTxnMgr::StartTxn")) return ZOX_ERROR_RESULT(NHE_E_CALL_FAILED);
  // Assigned after the failure check, so a start that was made to fail uses up no id and leaves
  // the caller's variable untouched.
  id = m_nextId++;
  m_open.push_back(std::make_unique<NHeTxn>(id, name, db));
  log(TxnLogEntry::Kind::Start, *m_open.back());
  return ZOxResult();
}

const standin::detail::FailurePoint g_failsEndTxn("NHeTxnMgr::EndTxn");

ZOxResult NHeTxnMgr::EndTxn(DWORD id, bool committed) {
  if (standin::detail::ShouldFail("NHeTxnMgr::EndTxn")) return ZOX_ERROR_RESULT(NHE_E_CALL_FAILED);
  auto it = std::find_if(m_open.begin(), m_open.end(),
                         [id](const auto& txn) { return txn->GetId() == id; });
  if (it == m_open.end()) return ZOX_ERROR_RESULT(NHE_E_NO_SUCH_TXN);
  // Nesting is strict: with 1 and 2 open, ending 1 is refused until 2 has ended.
  if (std::next(it) != m_open.end()) return ZOX_ERROR_RESULT(NHE_E_TXN_NOT_CURRENT);
  // Ownership moves between the lists but the object stays where it is, so an NHeTxn pointer a
  // caller holds remains valid and shows the new state.
  std::unique_ptr<NHeTxn> txn = std::move(*it);
  m_open.pop_back();
  txn->m_state = committed ? NHeTxn::State::Committed : NHeTxn::State::Aborted;
  log(committed ? TxnLogEntry::Kind::Commit : TxnLogEntry::Kind::Abort, *txn);
  m_completed.push_back(std::move(txn));
  return ZOxResult();
}

const standin::detail::FailurePoint g_failsCoalesceWithPreviousIdedTxn(
    "NHeTxnMgr::CoalesceWithPreviousIdedTxn");

ZOxResult NHeTxnMgr::CoalesceWithPreviousIdedTxn(DWORD id) {
  if (standin::detail::ShouldFail("NHeTxnMgr::CoalesceWithPreviousIdedTxn"))
    return ZOX_ERROR_RESULT(NHE_E_CALL_FAILED);
  auto isCommitted = [](const auto& txn) { return txn->GetState() == NHeTxn::State::Committed; };
  auto it = std::find_if(m_completed.begin(), m_completed.end(),
                         [id](const auto& txn) { return txn->GetId() == id; });
  // Find also searches the open stack, which tells a transaction that is still open from an id
  // that is unknown.
  if (it == m_completed.end())
    return ZOX_ERROR_RESULT(Find(id) ? NHE_E_TXN_NOT_COMPLETED : NHE_E_NO_SUCH_TXN);
  if (!isCommitted(*it)) return ZOX_ERROR_RESULT(NHE_E_TXN_NOT_COMPLETED);
  // A reverse iterator made from it starts at the element just before it. With 1 committed, 2
  // aborted and 3 committed, coalescing 3 skips 2 and picks 1.
  auto previous = std::find_if(std::make_reverse_iterator(it), m_completed.rend(), isCommitted);
  if (previous == m_completed.rend()) return ZOX_ERROR_RESULT(NHE_E_NO_PREVIOUS_TXN);
  // Must come before the erase, which destroys the transaction being logged.
  log(TxnLogEntry::Kind::Coalesce, **it, (*previous)->GetId());
  m_completed.erase(it);
  return ZOxResult();
}

ULONG NHeTxnMgr::GetCompletedTxns(bool /*idedOnly*/) const {
  return static_cast<ULONG>(std::count_if(m_completed.begin(), m_completed.end(), [](const auto& txn) {
    return txn->GetState() == NHeTxn::State::Committed;
  }));
}

namespace standin {
const std::vector<TxnLogEntry>& TxnLog() { return Access::Log(); }
bool SetTxnActive(DWORD id, bool active) { return Access::SetActive(id, active); }
}  // namespace standin
