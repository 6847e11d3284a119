/*
 * Turns repeated requests for a name into numbered ones by trying to insert each candidate into
 * the set of issued names.
 */
#include "platform/zep/UniqueName.h"

#include <string>

namespace ZEP {
namespace {

UTF16String Decimal(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  return UTF16String(std::u16string(digits.begin(), digits.end()));
}

}  // namespace

UTF16String UniqueName::MakeUniqueName(const UTF16String& name) {
  if (m_issued.insert(name).second) return name;
  std::uint64_t& next = m_nextSuffix.try_emplace(name, 1).first->second;
  for (;;) {
    // The stored counter advances even past a taken candidate.
    UTF16String candidate = name + m_delimiter + Decimal(next++);
    if (m_issued.insert(candidate).second) return candidate;
  }
}

}  // namespace ZEP
