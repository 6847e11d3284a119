/*
 * Holds the computed occurrences of an assembly and makes reference objects from them on request.
 * SetEntries sorts the entries into kinds once and swaps in entries and kinds as one new list.
 * GetOccurrenceRefs then chooses each object's class from the kinds alone, and its objects share
 * that list, so an earlier list lives on while objects made from it remain.
 */
#include "platform/kn/KNxAssemblySnapshot.h"

#include "platform/kn/KNxBodyOccurrenceRef.h"

ZOxGUID KNxAssemblySnapshot::GetStateId(int stateType) const {
  auto found = m_stateIds.find(stateType);
  return found == m_stateIds.end() ? ZOxGUID::c_nil : found->second;
}

void KNxAssemblySnapshot::SetEntries(Entries entries) {
  auto listed = std::make_shared<Listed>();
  listed->kinds.reserve(entries.size());
  // Every entry must be non-null, as it is read here. A body occurrence that does not convert to a
  // body counts as Plain.
  for (const auto& entry : entries)
    listed->kinds.push_back(entry->empty ? Kind::Empty
                            : entry->bodyOccurrence && entry->convertsToBody ? Kind::Body
                                                                             : Kind::Plain);
  // Moved only after the kinds are built, because the loop above still reads entries.
  listed->entries = std::move(entries);
  m_listed = std::move(listed);
}

std::vector<KNxOccurrenceRef*> KNxAssemblySnapshot::GetOccurrenceRefs() const {
  const Entries& entries = m_listed->entries;
  // Starting with nulls leaves empty entries null and lets the catch block delete every slot,
  // filled or not.
  std::vector<KNxOccurrenceRef*> refs(entries.size(), nullptr);
  try {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // Shares the list's ownership: the entry itself is not touched here.
      std::shared_ptr<const KNxOccurrenceRefData> data(m_listed, entries[i].get());
      if (m_listed->kinds[i] == Kind::Body)
        refs[i] = new KNxBodyOccurrenceRef(std::move(data));
      else if (m_listed->kinds[i] == Kind::Plain)
        refs[i] = new KNxOccurrenceRef(std::move(data));
    }
  } catch (...) {
    for (KNxOccurrenceRef* ref : refs) delete ref;
    throw;
  }
  return refs;
}

bool KNxAssemblySnapshot::HasColorOverride(const NHeRef<KNxOccurrenceRef>& occurrence, std::wstring& styleName,
                                           LONG& code1, LONG& code2) const {
  // Without an override the three outputs keep the caller's values.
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
