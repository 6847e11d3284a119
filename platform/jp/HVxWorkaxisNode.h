#pragma once
// The scene node of a work axis: the component it belongs to and the design
// node of the work axis (its line). The work-axis attribute that says which kind
// of work axis it is sits on the node's attribute stack.
// A node made for a new work axis (from its KNxLine3) carries the node id of the
// axis and a user's work-axis attribute; BuildSceneNode makes one in a
// document's segment, enters it in the scene tag map under kTagType and, in an
// assembly, adds it under the assembly scene node (journaled
// "HVxWorkaxisNode::BuildSceneNode <node id> <flag>"; fails, null, as
// "HVxWorkaxisNode::BuildSceneNode"). Base geometry is the origin's own.
#include "platform/jp/HVxWorkAxisAttribute.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxLine3.h"
#include <memory>
#include <utility>

#include "platform/nhe/NHeRef.h"

class YKxSceneDoc;

class HVxWorkaxisNode : public JPxSceneNode {
 public:
  HVxWorkaxisNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> line)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_line(std::move(line)) {}

  HVxWorkaxisNode(NHeRef<KNxComponent> component, const NHeRef<KNxLine3>& axis)
      : JPxSceneNode(axis.HasTarget() ? static_cast<LONG>(axis->GetNodeId()) : 0),
        m_component(std::move(component)),
        m_line(axis) {
    GetAttributeStack(true)->Push(std::make_unique<HVxWorkAxisAttribute>());
  }

  static constexpr int kTagType = 12;
  static HVxWorkaxisNode* BuildSceneNode(const NHeRef<KNxComponent>& component, YKxSceneDoc* document,
                                          const NHeRef<KNxLine3>& axis, bool flag);

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetLine() const { return m_line; }
  // The newest work-axis attribute on the node's stack; null when none.
  HVxWorkAxisAttribute* FindAttribute() {
    JPxAttributeStack* stack = GetAttributeStack();
    return stack ? stack->FindClass<HVxWorkAxisAttribute>() : nullptr;
  }
  // Whether the node shows one of the origin's own geometries.
  bool IsBaseGeometry() { return dynamic_cast<HVxOriginWorkAxisAttribute*>(FindAttribute()) != nullptr; }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_line;
};
