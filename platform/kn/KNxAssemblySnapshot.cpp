#include "platform/kn/KNxAssemblySnapshot.h"

#include "platform/kn/KNxBodyOccurrenceRef.h"

ZOxGUID KNxAssemblySnapshot::GetStateId(int stateType) const {
  auto found = m_stateIds.find(stateType);
  return found == m_stateIds.end() ? ZOxGUID::c_nil : found->second;
}

std::vector<KNxOccurrenceRef*> KNxAssemblySnapshot::GetOccurrenceRefs() const {
  std::vector<KNxOccurrenceRef*> refs;
  refs.reserve(m_entries.size());
  for (const auto& entry : m_entries) {
    if (entry->empty)
      refs.push_back(nullptr);
    else if (entry->bodyOccurrence && entry->convertsToBody)
      refs.push_back(new KNxBodyOccurrenceRef(entry));
    else
      refs.push_back(new KNxOccurrenceRef(entry));
  }
  return refs;
}

bool KNxAssemblySnapshot::HasColorOverride(const NHeRef<KNxOccurrenceRef>& occurrence, std::wstring& styleName,
                                           LONG& code1, LONG& code2) const {
  if (!occurrence.HasTarget() || !occurrence->GetData().hasColorOverride) return false;
  const KNxOccurrenceRefData& data = occurrence->GetData();
  styleName = data.overrideStyleName;
  code1 = data.overrideCode1;
  code2 = data.overrideCode2;
  return true;
}

bool KNxAssemblySnapshot::IsVisible(const NHeRef<KNxOccurrenceRef>& occurrence) const {
  return occurrence.HasTarget() && occurrence->GetData().visible;
}
