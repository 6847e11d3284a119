#pragma once
// Test controls of the object store (platform/nhe): the transaction log.
//  1. The library starts, commits, aborts and coalesces transactions through
//     NHeTxnMgr; standin::FailNext("NHeTxnMgr::StartTxn") (and the other
//     "NHeTxnMgr::<call>" names) makes a call fail.
//  2. TxnLog() lists what happened, in order; SetTxnActive suspends or resumes
//     an open transaction as the host would.
// standin::Reset() clears the log and the open transactions.
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

namespace standin {

struct TxnLogEntry {
  enum class Kind { Start, Commit, Abort, Coalesce };
  Kind kind;
  DWORD id;
  std::wstring name;
  DWORD intoId = 0;  // Coalesce: the transaction merged into
  bool operator==(const TxnLogEntry&) const = default;
};
const std::vector<TxnLogEntry>& TxnLog();
// Suspends (false) or resumes an open transaction; false when none has the id.
bool SetTxnActive(DWORD id, bool active);

}  // namespace standin
