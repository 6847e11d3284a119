#pragma once
// The scene node of a work point: the component it belongs to and the design
// node of the work point (its point). The work-point attribute that says which kind
// of work point it is sits on the node's attribute stack.
// A node made for a new work point (from its KNxPoint3) carries the node id of the
// point and a user's work-point attribute; BuildSceneNode makes one in a
// document's segment, enters it in the scene tag map under kTagType and, in an
// assembly, adds it under the assembly scene node (journaled
// "HVxWorkpointNode::BuildSceneNode <node id> <flag>"; fails, null, as
// "HVxWorkpointNode::BuildSceneNode"). Base geometry is the origin's own.
#include "platform/jp/HVxWorkPointAttribute.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxPoint3.h"
#include <memory>
#include <utility>

#include "platform/nhe/NHeRef.h"

class YKxSceneDoc;

class HVxWorkpointNode : public JPxSceneNode {
 public:
  HVxWorkpointNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> point)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_point(std::move(point)) {}

  HVxWorkpointNode(NHeRef<KNxComponent> component, const NHeRef<KNxPoint3>& point)
      : JPxSceneNode(point.HasTarget() ? static_cast<LONG>(point->GetNodeId()) : 0),
        m_component(std::move(component)),
        m_point(point) {
    GetAttributeStack(true)->Push(std::make_unique<HVxWorkPointAttribute>());
  }

  static constexpr int kTagType = 11;
  static HVxWorkpointNode* BuildSceneNode(const NHeRef<KNxComponent>& component, YKxSceneDoc* document,
                                          const NHeRef<KNxPoint3>& point, bool flag);

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetPoint() const { return m_point; }
  // The newest work-point attribute on the node's stack; null when none.
  HVxWorkPointAttribute* FindAttribute() {
    JPxAttributeStack* stack = GetAttributeStack();
    return stack ? stack->FindClass<HVxWorkPointAttribute>() : nullptr;
  }
  // Whether the node shows one of the origin's own geometries.
  bool IsBaseGeometry() { return dynamic_cast<HVxOriginWorkPointAttribute*>(FindAttribute()) != nullptr; }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_point;
};
