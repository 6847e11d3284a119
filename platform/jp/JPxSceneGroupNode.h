#pragma once
// A scene node that holds other scene nodes (a part, a mesh group, a mesh
// feature): its children in the order added, by reference; the children belong
// to their segments. A deleted child stays in the list as an empty reference.
#include <vector>

#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeRef.h"

class JPxSceneGroupNode : public JPxSceneNode {
 public:
  using JPxSceneNode::JPxSceneNode;

  void AddChild(JPxSceneNode* child) {
    if (child) m_children.emplace_back(child);
  }
  void ClearChildren() { m_children.clear(); }
  const std::vector<NHeRef<JPxSceneNode>>& GetChildren() const { return m_children; }

 private:
  std::vector<NHeRef<JPxSceneNode>> m_children;
};
