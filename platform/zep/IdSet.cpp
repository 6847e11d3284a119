/*
 * Searches linearly by equality, which keeps ids in insertion order without a second index.
 */
#include "platform/zep/IdSet.h"

#include <algorithm>

namespace ZEP {

bool IdSet::AddWithUniquenessCheck(const UTF8String& id) {
  if (Contains(id)) return false;
  m_ids.push_back(id);
  return true;
}

bool IdSet::Contains(const UTF8String& id) const {
  return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

}  // namespace ZEP
