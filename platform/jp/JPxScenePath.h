#pragma once
// A path through the scene graph, from an outer node down to the node it
// names (its top). Empty until nodes are appended; valid while it has nodes
// and every one of them is alive. A plain value of references.
#include <vector>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxScenePath {
 public:
  JPxScenePath() = default;
  explicit JPxScenePath(std::vector<NHeRef<JPxSceneNode>> nodes) : m_nodes(std::move(nodes)) {}

  void Append(const NHeRef<JPxSceneNode>& node) { m_nodes.push_back(node); }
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
