#pragma once
// A scene node with child nodes, in the order they were added. It owns none
// of them: each lives in its own segment, and a deleted child drops out of
// GetChildren.
#include <vector>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxGroupNode : public JPxSceneNode {
 public:
  using JPxSceneNode::JPxSceneNode;

  // Appends the child (a null child is ignored).
  void AddChild(JPxSceneNode* child) {
    if (child) m_children.emplace_back(child);
  }
  std::vector<NHeRef<JPxSceneNode>> GetChildren() const {
    std::vector<NHeRef<JPxSceneNode>> children;
    for (const auto& child : m_children)
      if (child.HasTarget()) children.push_back(child);
    return children;
  }

 private:
  std::vector<NHeRef<JPxSceneNode>> m_children;
};
