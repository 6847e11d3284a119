#pragma once
// The host's scene document of part and assembly documents (KYxPartDoc and
// HJxAssmDoc derive from it): its active component and the browser entries of
// its client features. The active component is the document's design-data
// component (GetComponent). A feature's entry is made in the document's segment
// on the first query for it, unless a test took the entries away
// (standin::SetClientFeatureEntriesAvailable).
#include <map>
#include <string>

#include "platform/yk/HJxClientFeatureEntry.h"
#include "platform/yk/YKxSceneDoc.h"

namespace standin::detail {
struct ClientFeatureAccess;
}

class HVxSceneDoc : public YKxSceneDoc {
 public:
  using YKxSceneDoc::YKxSceneDoc;

  NHeRef<KNxComponent> GetActiveComponent() const { return GetComponent(); }
  // The feature's entry; null for a null feature or while entries are away.
  HJxClientFeatureEntry* GetClientFeatureEntry(KNxClientFeature* feature);

 private:
  friend struct standin::detail::ClientFeatureAccess;

  bool m_entriesAvailable = true;
  std::map<NHeRef<KNxClientFeature>, HJxClientFeatureEntry*> m_entries;
};
