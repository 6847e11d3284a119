/*
 * Adds segments to a database and journals its value.
 */
#include "platform/nhe/NHeDb.h"

#include <cstdio>
#include <utility>

#include "platform/standin/Controls.h"

// Creating the main segment here keeps m_segments non-empty, which GetMainSegment's front() relies
// on.
NHeDb::NHeDb(std::wstring name) : m_name(std::move(name)) { CreateSegment(); }

NHeSegment* NHeDb::CreateSegment() {
  m_segments.push_back(std::make_unique<NHeSegment>(this));
  return m_segments.back().get();
}

void NHeDb::SetDbValue(unsigned value) {
  m_value = value;
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%X", value);
  standin::detail::Record("NHeDb::SetDbValue " + standin::detail::Narrow(m_name) + " " + hex);
}
