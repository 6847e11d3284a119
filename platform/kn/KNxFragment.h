#pragma once
// A design-data fragment: the store part of a component that its features are
// made in (KNxComplexTemplate::GetFragment), and its browser tree: the object
// that contains it (the component for a component's own fragment, or another
// kind of container) and its browser nodes. A node may be listed under
// several folders; GetBrowserNodes gives the nodes in browser order, each
// once, where it is listed first. Owns nothing: the nodes live in their segment.
#include <vector>

#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class KNxFragment : public NHeIDed {
 public:
  KNxFragment() = default;
  explicit KNxFragment(const NHeRef<NHeIDed>& container) : m_container(container) {}

  NHeRef<NHeIDed> GetContainer() const { return m_container; }
  // Lists the node (again, when it is listed already) and makes this its fragment.
  void AddBrowserNode(KNxNode* node);
  std::vector<NHeRef<KNxNode>> GetBrowserNodes() const;

  // A node id for a node made on the fragment: above every id handed out or
  // listed so far.
  ULONG NewNodeId();

 private:
  ULONG m_lastNodeId = 0;
  NHeRef<NHeIDed> m_container;
  std::vector<NHeRef<KNxNode>> m_listed;
};
