/*
 * Makes client feature entries on demand, one per feature and document, and journals their name
 * resets.
 */
#include "platform/yk/HVxSceneDoc.h"

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"

HJxClientFeatureEntry* HVxSceneDoc::GetClientFeatureEntry(KNxClientFeature* feature) {
  if (!feature || !m_entriesAvailable) return nullptr;
  // This refers to the map slot itself, so an entry created below is kept for later queries.
  HJxClientFeatureEntry*& entry = m_entries[NHeRef<KNxClientFeature>(feature)];
  if (!entry) entry = GetSegment()->Create<HJxClientFeatureEntry>(feature);
  return entry;
}

void HJxClientFeatureEntry::ResetName(const std::wstring& name) {
  m_name = name;
  standin::detail::Record("ResetName " + standin::detail::Narrow(name));
}
