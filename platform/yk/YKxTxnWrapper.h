#pragma once
// Scope of one named host transaction.
//  1. YKxTxnWrapper wrapper(name, flag) starts the transaction through
//     NHeTxnMgr (no database yet); when the start fails it holds nothing.
//  2. SetSucceeded(db) marks the work good.
//  3. Its destruction ends the transaction: committed when SetSucceeded ran,
//     aborted otherwise (nothing is rolled back). The manager journals both.
#include <string>

#include "platform/win/WinTypes.h"

class NHeDb;

class YKxTxnWrapper {
 public:
  YKxTxnWrapper(const std::wstring& name, bool flag);
  ~YKxTxnWrapper();
  YKxTxnWrapper(const YKxTxnWrapper&) = delete;
  YKxTxnWrapper& operator=(const YKxTxnWrapper&) = delete;

  void SetSucceeded(NHeDb* db);
  bool IsOpen() const { return m_open; }
  bool HasSucceeded() const { return m_succeeded; }
  DWORD GetTxnId() const { return m_id; }
  bool GetFlag() const { return m_flag; }
  NHeDb* GetDb() const { return m_db; }

 private:
  DWORD m_id = 0;
  bool m_flag;
  bool m_open = false;
  bool m_succeeded = false;
  NHeDb* m_db = nullptr;
};
