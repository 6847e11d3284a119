#include "platform/kn/KNxFragment.h"

#include <set>

void KNxFragment::AddBrowserNode(KNxNode* node) {
  if (!node) return;
  m_listed.emplace_back(node);
  node->SetFragment(NHeRef<KNxFragment>(this));
}

std::vector<NHeRef<KNxNode>> KNxFragment::GetBrowserNodes() const {
  std::vector<NHeRef<KNxNode>> nodes;
  std::set<std::uint64_t> seen;
  for (const auto& node : m_listed)
    if (node.HasTarget() && seen.insert(node.GetSerial()).second) nodes.push_back(node);
  return nodes;
}

ULONG KNxFragment::NewNodeId() {
  for (const auto& node : m_listed)
    if (node.HasTarget() && node->GetNodeId() > m_lastNodeId) m_lastNodeId = node->GetNodeId();
  return ++m_lastNodeId;
}
