#pragma once
// The scene node of one mesh body. IgnoreEdge tells whether the mesh's edges
// are left out of its display (as the mesh feature was made: set once, at
// creation).
#include "platform/jp/JPxSceneNode.h"

class JPxMeshBodyNode : public JPxSceneNode {
 public:
  JPxMeshBodyNode(LONG nodeId, bool ignoreEdge) : JPxSceneNode(nodeId), m_ignoreEdge(ignoreEdge) {}
  bool IgnoreEdge() const { return m_ignoreEdge; }

 private:
  bool m_ignoreEdge;
};
