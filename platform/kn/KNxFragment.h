#pragma once
// A design-data fragment: the store part of a component that its features are
// made in (KNxComplexTemplate::GetFragment), and its browser tree: the object
// that contains it (the component, or another kind of container; empty for
// none) and its browser nodes. A node may be listed under
// several folders; GetBrowserNodes gives the nodes in browser order, each
// once, where it is listed first. Nodes below the top level (a folder's or a
// pattern's) belong to it as members (AddMember). Every node listed or added
// takes the next browser position; GetNode finds one by node id (listed first,
// then members; the first of an id that is still there), by index. Owns nothing: the nodes live in their segment.
// It also keeps the successor graph of its objects (AddSuccessor: `to` depends
// on `from`). GetImmediateKindOfSuccessors fills the set with the direct
// successors that are of the kind (the class or one deriving from it) and pass
// the filter, in the order added, and answers 1; it answers 0, the set left
// alone, for a null object or one of another fragment, and fails (0) as
// "KNxFragment::GetImmediateKindOfSuccessors". IsTypeSuccessor answers whether
// a direct successor of the object is of the kind and passes the filter.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxObject.h"
#include "platform/kn/KNxObjectFilter.h"
#include "platform/nhe/NHeFlatMap.h"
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

  void AddSuccessor(const KNxObject* from, KNxObject* to);
  // The flag is the host's query option; the stand-in's answer does not depend on it.
  template <class Kind>
  int GetImmediateKindOfSuccessors(const KNxObject* of, std::vector<NHeRef<KNxObject>>& set,
                                   const KNxObjectFilter* filter, bool /*flag*/) const {
    std::vector<NHeRef<KNxObject>> all;
    if (!ImmediateSuccessors(of, filter, all, "KNxFragment::GetImmediateKindOfSuccessors")) return 0;
    for (const NHeRef<KNxObject>& successor : all)
      if (dynamic_cast<const Kind*>(successor.GetTarget())) set.push_back(successor);
    return 1;
  }
  template <class Kind>
  bool IsTypeSuccessor(const KNxObject* of, const KNxObjectFilter* filter) const {
    std::vector<NHeRef<KNxObject>> all;
    if (!ImmediateSuccessors(of, filter, all, nullptr)) return false;
    for (const NHeRef<KNxObject>& successor : all)
      if (dynamic_cast<const Kind*>(successor.GetTarget())) return true;
    return false;
  }

  void AddMember(KNxNode* node);
  NHeRef<KNxNode> GetNode(ULONG nodeId, bool includeDeleted) const;
  // The node's browser position; false for a node that is not in the fragment.
  bool GetBrowserPosition(const NHeRef<KNxNode>& node, std::size_t& position) const;

 private:
  void Place(KNxNode* node);

  // False for a null object, one of another fragment, or when `failureName` is asked to fail.
  bool ImmediateSuccessors(const KNxObject* of, const KNxObjectFilter* filter, std::vector<NHeRef<KNxObject>>& out,
                           const char* failureName) const;

  std::unordered_map<std::uint64_t, std::vector<NHeRef<KNxObject>>> m_successors;
  ULONG m_lastNodeId = 0;
  NHeRef<NHeIDed> m_container;
  std::vector<NHeRef<KNxNode>> m_listed;
  std::vector<NHeRef<KNxNode>> m_members;
  std::unordered_map<std::uint64_t, std::size_t> m_positions;  // by node serial
  // The nodes of each node id, in the order listed (or added as members): the
  // first in the table's slot, any later ones beside it. A slot stays small,
  // as nearly every id has one node, so a walk by id reads few lines.
  struct NodesOfId {
    NHeRef<KNxNode> first;
    std::unique_ptr<std::vector<NHeRef<KNxNode>>> more;
  };
  static void AddOfId(NHePagedMap<NodesOfId>& index, KNxNode* node);
  NHePagedMap<NodesOfId> m_listedById;
  NHePagedMap<NodesOfId> m_membersById;
};
