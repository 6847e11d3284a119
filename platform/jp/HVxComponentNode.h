#pragma once
// The scene node of a component: the active part node of a part document or
// the assembly scene node of an assembly. Its children are the scene nodes of
// the component's features; its logical component is the design-data
// component it shows.
#include <utility>

#include "platform/jp/JPxGroupNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeRef.h"

class HVxComponentNode : public JPxGroupNode {
 public:
  HVxComponentNode(LONG nodeId, NHeRef<KNxComponent> component)
      : JPxGroupNode(nodeId), m_component(std::move(component)) {}

  NHeRef<KNxComponent> GetLogicalComponent() const { return m_component; }

 private:
  NHeRef<KNxComponent> m_component;
};
