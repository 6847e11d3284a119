#pragma once
// One selected object, as the host's change requests take them: counted
// intrusively (SmartPtr) and described for the journal ("KYxBodySelection(body=7)").
// Each kind of selection is a class of its own keeping what it selects.
#include <string>

class YKxSelection {
 public:
  virtual ~YKxSelection() = default;
  YKxSelection() = default;
  YKxSelection(const YKxSelection&) = delete;
  YKxSelection& operator=(const YKxSelection&) = delete;

  void IncRef() { ++m_refCount; }
  void DecRef() { --m_refCount; }
  bool UnReferenced() const { return m_refCount == 0; }

  virtual std::string Describe() const = 0;

 private:
  int m_refCount = 0;
};
