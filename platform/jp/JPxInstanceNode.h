#pragma once
// A scene node that places another node (its instanced node) once more, with
// its own transform and attributes.
#include <utility>

#include "platform/jp/JPxGroupNode.h"

class JPxInstanceNode : public JPxGroupNode {
 public:
  JPxInstanceNode(LONG nodeId, NHeRef<JPxSceneNode> instanced) : JPxGroupNode(nodeId), m_instanced(std::move(instanced)) {}
  NHeRef<JPxSceneNode> InstancedNode() const { return m_instanced; }

 private:
  NHeRef<JPxSceneNode> m_instanced;
};
