/*
 * Opens a host transaction only when no active one is current; otherwise m_wrapper stays null,
 * SetSucceeded and the destructor do nothing, and the outer transaction decides the outcome.
 */
#include "document/QLxTxnWrapper.h"

#include "platform/nhe/NHeTxnMgr.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxTxnWrapper.h"

QLxTxnWrapper::QLxTxnWrapper(const std::wstring& name) {
  NHeTxn* current = NHeTxnMgr::Get().GetTxn(kNHeCurrentTxn);
  if (current && current->IsActive()) return;  // the caller's transaction covers the work
  m_wrapper = new YKxTxnWrapper(name, false);
}

QLxTxnWrapper::~QLxTxnWrapper() { delete m_wrapper; }

void QLxTxnWrapper::SetSucceeded(YKxSceneDoc* document) {
  if (m_wrapper) m_wrapper->SetSucceeded(document ? document->GetNHeDb() : nullptr);
}
