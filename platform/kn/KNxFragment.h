#pragma once
// A design-data fragment: the store part of a component that its features are
// made in (KNxComplexTemplate::GetFragment), and its browser tree: the object
// that contains it (the component, or another kind of container; empty for
// none) and its browser nodes. A node may be listed under
// several folders; GetBrowserNodes gives the nodes in browser order, each
// once, where it is listed first. Nodes below the top level (a folder's or a
// pattern's) belong to it as members (AddMember). Every node listed or added
// takes the next browser position; GetNode finds one by node id (listed first,
// then members). Owns nothing: the nodes live in their segment.
#include <cstddef>
#include <unordered_map>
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

  void AddMember(KNxNode* node);
  NHeRef<KNxNode> GetNode(ULONG nodeId, bool includeDeleted) const;
  // The node's browser position; false for a node that is not in the fragment.
  bool GetBrowserPosition(const NHeRef<KNxNode>& node, std::size_t& position) const;

 private:
  void Place(KNxNode* node);

  NHeRef<NHeIDed> m_container;
  std::vector<NHeRef<KNxNode>> m_listed;
  std::vector<NHeRef<KNxNode>> m_members;
  std::unordered_map<std::uint64_t, std::size_t> m_positions;  // by node serial
};
