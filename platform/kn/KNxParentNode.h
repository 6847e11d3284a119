#pragma once
// A feature-tree node that holds other nodes (a folder, a collector, a derived
// component): its children in browser order. Owns none of them.
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxNodes.h"

class KNxParentNode : public KNxNode {
 public:
  using KNxNode::KNxNode;

  void GetChildren(KNxNodes& children) const { children.insert(children.end(), m_children.begin(), m_children.end()); }
  void AddChild(KNxNode* child) { m_children.emplace_back(child); }

 private:
  KNxNodes m_children;
};
