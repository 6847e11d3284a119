#pragma once
// A path through the scene graph, from an outer node down to the node it
// names (its top). Empty until nodes are appended; valid while it has nodes
// and every one of them is alive. A plain value of references. Its net
// transform is the product of its nodes' local transforms, outermost first
// (identity for an empty path or at a node that is gone).
#include <vector>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxScenePath {
 public:
  JPxScenePath() = default;
  explicit JPxScenePath(std::vector<NHeRef<JPxSceneNode>> nodes) : m_nodes(std::move(nodes)) {}

  void Append(const NHeRef<JPxSceneNode>& node) { m_nodes.push_back(node); }
  // Takes the last node off; nothing for an empty path.
  void Pop() {
    if (!m_nodes.empty()) m_nodes.pop_back();
  }
  HyGeMatrix3d NetXform() const {
    HyGeMatrix3d net;
    for (const NHeRef<JPxSceneNode>& node : m_nodes)
      if (node.HasTarget()) net = net * node->GetTransform(0);
    return net;
  }
  // The node the path ends at; empty for an empty path.
  NHeRef<JPxSceneNode> Top() const { return m_nodes.empty() ? NHeRef<JPxSceneNode>() : m_nodes.back(); }
  bool IsValid() const {
    if (m_nodes.empty()) return false;
    for (const NHeRef<JPxSceneNode>& node : m_nodes)
      if (!node.HasTarget()) return false;
    return true;
  }
  const std::vector<NHeRef<JPxSceneNode>>& GetNodes() const { return m_nodes; }

  friend bool operator==(const JPxScenePath&, const JPxScenePath&) = default;

 private:
  std::vector<NHeRef<JPxSceneNode>> m_nodes;
};
