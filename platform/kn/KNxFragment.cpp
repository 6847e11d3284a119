/*
 * Keeps a fragment's nodes in two lists, browser entries and plain members, with an index by id
 * for each and one position map keyed by serial. Both ways of adding a node end in Place, so the
 * lists share one numbering. Successor links between objects are kept apart, also by serial.
 */
#include "platform/kn/KNxFragment.h"

#include <set>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

void KNxFragment::AddBrowserNode(KNxNode* node) {
  if (!node) return;
  m_listed.emplace_back(node);
  AddOfId(m_listedById, node);
  Place(node);
}

void KNxFragment::AddMember(KNxNode* node) {
  if (!node) return;
  m_members.emplace_back(node);
  AddOfId(m_membersById, node);
  Place(node);
}

void KNxFragment::Place(KNxNode* node) {
  // emplace keeps an existing entry, so a node added again holds its first position: adding A, B,
  // A, C gives A 0, B 1, C 2.
  m_positions.emplace(node->GetSerial(), m_positions.size());
  node->SetFragment(NHeRef<KNxFragment>(this));
}

void KNxFragment::AddOfId(NHePagedMap<NodesOfId>& index, KNxNode* node) {
  NodesOfId& nodes = index.Insert(node->GetNodeId());
  // Serial 0 marks a slot not yet filled. Further nodes of the same id go to a vector that is
  // allocated only when needed.
  if (nodes.first.GetSerial() == 0)
    nodes.first = NHeRef<KNxNode>(node);
  else {
    if (!nodes.more) nodes.more = std::make_unique<std::vector<NHeRef<KNxNode>>>();
    nodes.more->emplace_back(node);
  }
}

NHeRef<KNxNode> KNxFragment::GetNode(ULONG nodeId, bool /*includeDeleted*/) const {
  // Listed nodes win over members of the same id, and within an index the earliest added node that
  // still has a target is returned.
  for (const auto* index : {&m_listedById, &m_membersById})
    if (const NodesOfId* found = index->Find(nodeId)) {
      if (found->first.HasTarget()) return found->first;
      if (found->more)
        for (const auto& node : *found->more)
          if (node.HasTarget()) return node;
    }
  return {};
}

bool KNxFragment::GetBrowserPosition(const NHeRef<KNxNode>& node, std::size_t& position) const {
  auto found = m_positions.find(node.GetSerial());
  if (!node.HasTarget() || found == m_positions.end()) return false;
  position = found->second;
  return true;
}

std::vector<NHeRef<KNxNode>> KNxFragment::GetBrowserNodes() const {
  std::vector<NHeRef<KNxNode>> nodes;
  std::set<std::uint64_t> seen;
  for (const auto& node : m_listed)
    if (node.HasTarget() && seen.insert(node.GetSerial()).second) nodes.push_back(node);
  return nodes;
}

namespace {
const standin::detail::FailurePoint g_failsSuccessors("KNxFragment::GetImmediateKindOfSuccessors");
}  // namespace

void KNxFragment::AddSuccessor(const KNxObject* from, KNxObject* to) {
  if (!from || !to) return;
  m_successors[from->GetSerial()].emplace_back(to);
}

bool KNxFragment::ImmediateSuccessors(const KNxObject* of, const KNxObjectFilter* filter,
                                      std::vector<NHeRef<KNxObject>>& out, const char* failureName) const {
  // An object of another fragment is refused, whereas one without successors succeeds and leaves
  // out untouched. Matches are appended; out is not cleared.
  if (!of || of->GetFragment().GetTarget() != this) return false;
  if (failureName && standin::detail::ShouldFail(failureName)) return false;
  auto it = m_successors.find(of->GetSerial());
  if (it == m_successors.end()) return true;
  for (const NHeRef<KNxObject>& successor : it->second)
    if (successor.HasTarget() && (!filter || filter->Accept(*successor))) out.push_back(successor);
  return true;
}

ULONG KNxFragment::NewNodeId() {
  // Raises the last id to the highest live one first, so ids given to nodes elsewhere are skipped:
  // last 4 with a live node 7 returns 8.
  for (const auto* list : {&m_listed, &m_members})
    for (const auto& node : *list)
      if (node.HasTarget() && node->GetNodeId() > m_lastNodeId) m_lastNodeId = node->GetNodeId();
  return ++m_lastNodeId;
}
