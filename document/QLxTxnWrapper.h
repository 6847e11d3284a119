#pragma once
// A host transaction for a piece of the library's work, unless the caller is
// already inside an active one. It owns the host wrapper it opens.
//  1. QLxTxnWrapper txn(L"Import");  (opens one only when no active transaction is current)
//  2. txn.SetSucceeded(doc) when the work is good;
//  3. leaving the scope ends the transaction it opened.
#include <string>

class YKxSceneDoc;
class YKxTxnWrapper;

class QLxTxnWrapper {
 public:
  explicit QLxTxnWrapper(const std::wstring& name);
  ~QLxTxnWrapper();
  QLxTxnWrapper(const QLxTxnWrapper&) = delete;
  QLxTxnWrapper& operator=(const QLxTxnWrapper&) = delete;

  void SetSucceeded(YKxSceneDoc* document);
  bool HoldsTransaction() const { return m_wrapper != nullptr; }

 private:
  YKxTxnWrapper* m_wrapper = nullptr;
};
