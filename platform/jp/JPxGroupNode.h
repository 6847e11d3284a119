#pragma once
// A scene node with child nodes, in the order added (AddChild; it owns none:
// they live in their segment). Document tops, sketches and occurrences are
// group nodes.
#include <vector>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxGroupNode : public JPxSceneNode {
 public:
  using JPxSceneNode::JPxSceneNode;

  const std::vector<NHeRef<JPxSceneNode>>& GetChildren() const { return m_children; }
  void AddChild(JPxSceneNode* child) {
    if (child) m_children.emplace_back(child);
  }
  void ClearChildren() { m_children.clear(); }

 private:
  std::vector<NHeRef<JPxSceneNode>> m_children;
};
