#pragma once
// Hands out names that are unique among the names this generator has issued.
// The first request for a name returns the name itself; each later request for
// the same name returns name + delimiter + N with N = 1, 2, 3, ... counting per
// name, skipping any candidate that was already issued (whether generated or
// asked for directly). With delimiter "." the requests A, A, A.1, A give
// A, A.1, A.1.1, A.2.
//
//  1. Set the delimiter (empty until set: A, A1, A2, ...).
//  2. Call MakeUniqueName for each name wanted; seeding the generator with a
//     name (and dropping the result) reserves the bare name.
// Changing the delimiter later affects only names made afterwards.
#include <cstdint>
#include <map>
#include <set>

#include "platform/zep/UTF16String.h"

namespace ZEP {

class UniqueName {
 public:
  UniqueName() = default;
  explicit UniqueName(const UTF16String& delimiter) : m_delimiter(delimiter) {}

  void SetDelimiter(const UTF16String& delimiter) { m_delimiter = delimiter; }
  const UTF16String& Delimiter() const { return m_delimiter; }

  UTF16String MakeUniqueName(const UTF16String& name);
  bool IsIssued(const UTF16String& name) const { return m_issued.count(name) != 0; }

 private:
  UTF16String m_delimiter;
  std::set<UTF16String> m_issued;
  // Per requested name, the next suffix number to try.
  std::map<UTF16String, std::uint64_t> m_nextSuffix;
};

}  // namespace ZEP
