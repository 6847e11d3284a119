#pragma once
// A pattern of features: its occurrence nodes (the patterned copies), in the
// order the host keeps them, which need not be browser order.
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxNodes.h"

class KNxPattern : public KNxNode {
 public:
  using KNxNode::KNxNode;

  void GetAllOccurrenceNodes(KNxNodes& nodes) const { nodes.insert(nodes.end(), m_nodes.begin(), m_nodes.end()); }
  void AddOccurrenceNode(KNxNode* node) { m_nodes.emplace_back(node); }

 private:
  KNxNodes m_nodes;
};
