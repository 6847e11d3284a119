#pragma once
// The scene node of a work plane: the component it belongs to and the design
// node of the work plane (its plane). The work-plane attribute that says which kind
// of work plane it is sits on the node's attribute stack.
#include "platform/jp/HVxWorkPlaneAttribute.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include <utility>

#include "platform/nhe/NHeRef.h"

class HVxWorkplaneNode : public JPxSceneNode {
 public:
  HVxWorkplaneNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> plane)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_plane(std::move(plane)) {}

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetPlane() const { return m_plane; }
  // The newest work-plane attribute on the node's stack; null when none.
  HVxWorkPlaneAttribute* FindAttribute() {
    JPxAttributeStack* stack = GetAttributeStack();
    return stack ? stack->FindClass<HVxWorkPlaneAttribute>() : nullptr;
  }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_plane;
};
