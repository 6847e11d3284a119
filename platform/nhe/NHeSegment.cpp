#include "platform/nhe/NHeSegment.h"

NHeSegment::~NHeSegment() {
  // One at a time: a dying object may still delete others of this segment.
  while (!m_objects.empty()) {
    auto last = std::prev(m_objects.end());
    std::unique_ptr<NHeIDed> object = std::move(last->second);
    m_objects.erase(last);
    object->CutLifeline();
  }
}

NHeIDed* NHeSegment::Adopt(std::unique_ptr<NHeIDed> object) {
  if (!object) return nullptr;
  NHeIDed* raw = object.get();
  raw->m_segment = this;
  // Serials only grow, so the new object usually goes last: constant time.
  m_objects.emplace_hint(m_objects.end(), raw->GetSerial(), std::move(object));
  return raw;
}

bool NHeSegment::Delete(NHeIDed* object) {
  if (!object) return false;
  auto it = m_objects.find(object->GetSerial());
  if (it == m_objects.end() || it->second.get() != object) return false;
  std::unique_ptr<NHeIDed> owned = std::move(it->second);
  m_objects.erase(it);
  owned->CutLifeline();  // references are empty before its destructor runs
  return true;
}

bool NHeSegment::Owns(const NHeIDed* object) const {
  if (!object) return false;
  auto it = m_objects.find(object->GetSerial());
  return it != m_objects.end() && it->second.get() == object;
}
