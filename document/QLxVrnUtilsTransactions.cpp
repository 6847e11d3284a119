// QLxVrnUtils: the singleton transaction and other object-store transactions.
#include "document/QLxVrnUtils.h"

#include "platform/nhe/NHeTxnMgr.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxResultMessageParent.h"

void QLxVrnUtils::AllowDeletion(YKxSceneDoc* document) {
  if (document && document->DontDeleteMe()) document->DecrementDontDeleteMe();
}

void QLxVrnUtils::BlockDeletion(YKxSceneDoc* document) {
  if (document && !document->DontDeleteMe()) document->IncrementDontDeleteMe();
}

void QLxVrnUtils::StartSingletonTransaction(YKxSceneDoc* document, bool& started, DWORD& id) {
  if (started) return;
  // BlockDeletion sets the mark only when it is clear; let go only of a mark set
  // here, so another holder's mark survives.
  const bool markedBefore = document && document->DontDeleteMe();
  BlockDeletion(document);
  DWORD newId = 0;
  if (NHeTxnMgr::Get().StartTxn(nullptr, L"", newId).IsSuccess()) {
    id = newId;
    started = true;
  }
  if (!markedBefore) AllowDeletion(document);
}

void QLxVrnUtils::StopSingletonTransaction(bool& started, DWORD id) {
  if (!started || id == 0) return;
  ZOxResultMessageParent parent;
  NHeTxnMgr::Get().EndTxn(id);
  parent.AbortMessages();
  started = false;
}

void QLxVrnUtils::CoalesceCompletedTransaction(DWORD id) {
  NHeTxnMgr& manager = NHeTxnMgr::Get();
  if (manager.GetCompletedTxns(true) > 1) manager.CoalesceWithPreviousIdedTxn(id);
}

bool QLxVrnUtils::AllowScripting() {
  NHeTxn* current = NHeTxnMgr::Get().GetTxn(kNHeCurrentTxn);
  return current && !current->IsActive();
}
