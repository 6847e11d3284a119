#pragma once
// A node of the host's scene graph (a displayed work feature, for instance). It
// carries the node id of the design node it shows. Made in the segment that
// owns it (segment->Create<JPxSceneNode>(nodeId)).
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"

class JPxSceneNode : public NHeIDed {
 public:
  explicit JPxSceneNode(LONG nodeId) : m_nodeId(nodeId) {}

  LONG GetNodeId() const { return m_nodeId; }
  // Refreshes the node's display; the two values are the host's. Journaled as
  // "JPxSceneNode::Update <node id> <first> <second>".
  void Update(int first, int second);
  int GetUpdateCount() const { return m_updates; }

 private:
  LONG m_nodeId;
  int m_updates = 0;
};
