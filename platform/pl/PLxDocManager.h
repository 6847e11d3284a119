#pragma once
// The browser manager of a document (PLxDocManager::Of): the browser entries
// of the document's design nodes and the arrangement the browser shows by
// default (arrangement 0). A design node has an entry while its fragment lists
// it; the manager makes the entry on first query and keeps it. Managers are
// made on first query, one per document, and go at standin::Reset.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/pl/PLxArrangement.h"
#include "platform/pl/PLxBrowserNode.h"

class YKxSceneDoc;

class PLxDocManager {
 public:
  // The document's manager; null for a null document.
  static PLxDocManager* Of(YKxSceneDoc* document);

  // The entry of the object; null when it is not a design node listed in a
  // browser tree.
  PLxBrowserNode* GetBrowserNode(const NHeRef<NHeIDed>& object);
  PLxArrangement DefaultArrangement() const { return PLxArrangement(0); }

 private:
  std::map<std::uint64_t, std::unique_ptr<PLxBrowserNode>> m_nodes;  // by the node's serial
};
