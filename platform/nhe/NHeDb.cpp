#include "platform/nhe/NHeDb.h"

#include <utility>

NHeDb::NHeDb(std::wstring name) : m_name(std::move(name)) { CreateSegment(); }

NHeSegment* NHeDb::CreateSegment() {
  m_segments.push_back(std::make_unique<NHeSegment>(this));
  return m_segments.back().get();
}
