/*
 * Brackets one host transaction; a failed start leaves m_open false, so the destructor ends
 * nothing, even after SetSucceeded.
 */
#include "platform/yk/YKxTxnWrapper.h"

#include "platform/nhe/NHeTxnMgr.h"

YKxTxnWrapper::YKxTxnWrapper(const std::wstring& name, bool flag) : m_flag(flag) {
  m_open = NHeTxnMgr::Get().StartTxn(nullptr, name, m_id).IsSuccess();
}

YKxTxnWrapper::~YKxTxnWrapper() {
  if (m_open) NHeTxnMgr::Get().EndTxn(m_id, m_succeeded);
}

void YKxTxnWrapper::SetSucceeded(NHeDb* db) {
  m_succeeded = true;
  m_db = db;
}
