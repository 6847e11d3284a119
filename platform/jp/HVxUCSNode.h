#pragma once
// The scene node of a user coordinate system: the component it belongs to and
// the design node of the UCS.
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class HVxUCSNode : public JPxSceneNode {
 public:
  HVxUCSNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> ucs)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_ucs(std::move(ucs)) {}

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetUCS() const { return m_ucs; }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_ucs;
};
