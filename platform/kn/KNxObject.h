#pragma once
// A design-data object that carries a word of flags the host sets and tests
// (the values are the host's). Starts with no flag set.
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"

class KNxObject : public NHeIDed {
 public:
  void SetFlag(ULONG flag) { m_flags |= flag; }
  bool HasFlag(ULONG flag) const { return (m_flags & flag) == flag; }
  ULONG GetFlags() const { return m_flags; }

 private:
  ULONG m_flags = 0;
};
