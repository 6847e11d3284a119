#pragma once
// A body override of a modeling assembly: an assembly's change to a body of
// one of its occurrences, known by the body's local id there.
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"

class HjRxBodyOverride : public NHeIDed {
 public:
  explicit HjRxBodyOverride(ULONG localBodyId) : m_localBodyId(localBodyId) {}
  ULONG GetLocalBodyId() const { return m_localBodyId; }

 private:
  ULONG m_localBodyId;
};
