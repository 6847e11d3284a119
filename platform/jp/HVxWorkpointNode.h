#pragma once
// The scene node of a work point: the component it belongs to and the design
// node of the work point (its point). The work-point attribute that says which kind
// of work point it is sits on the node's attribute stack.
#include "platform/jp/HVxWorkPointAttribute.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class HVxWorkpointNode : public JPxSceneNode {
 public:
  HVxWorkpointNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> point)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_point(std::move(point)) {}

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetPoint() const { return m_point; }
  // The newest work-point attribute on the node's stack; null when none.
  HVxWorkPointAttribute* FindAttribute() {
    JPxAttributeStack* stack = GetAttributeStack();
    return stack ? stack->FindClass<HVxWorkPointAttribute>() : nullptr;
  }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_point;
};
