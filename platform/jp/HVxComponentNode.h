#pragma once
// The scene node of a component: an assembly's component occurrence, the
// active part node of a part document or the assembly scene node. Its
// children show the component's features; its logical component is the
// design-data component it shows (empty for a node made without one).
#include <utility>

#include "platform/jp/JPxGroupNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeRef.h"

class HVxComponentNode : public JPxGroupNode {
 public:
  using JPxGroupNode::JPxGroupNode;
  HVxComponentNode(LONG nodeId, NHeRef<KNxComponent> component)
      : JPxGroupNode(nodeId), m_component(std::move(component)) {}

  NHeRef<KNxComponent> GetLogicalComponent() const { return m_component; }

 private:
  NHeRef<KNxComponent> m_component;
};
