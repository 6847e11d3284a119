#pragma once
// The scene node of a work axis: the component it belongs to and the design
// node of the work axis (its line). The work-axis attribute that says which kind
// of work axis it is sits on the node's attribute stack.
#include "platform/jp/HVxWorkAxisAttribute.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class HVxWorkaxisNode : public JPxSceneNode {
 public:
  HVxWorkaxisNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> line)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_line(std::move(line)) {}

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetLine() const { return m_line; }
  // The newest work-axis attribute on the node's stack; null when none.
  HVxWorkAxisAttribute* FindAttribute() {
    JPxAttributeStack* stack = GetAttributeStack();
    return stack ? stack->FindClass<HVxWorkAxisAttribute>() : nullptr;
  }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_line;
};
