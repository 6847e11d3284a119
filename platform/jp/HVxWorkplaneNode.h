#pragma once
// The scene node of a work plane: the component it belongs to and the design
// node of the work plane (its plane). The work-plane attribute that says which kind
// of work plane it is sits on the node's attribute stack.
// A node made for a new work plane (from its KNxPlane) carries the node id of the
// plane and a user's work-plane attribute; BuildSceneNode makes one in a
// document's segment, enters it in the scene tag map under kTagType and, in an
// assembly, adds it under the assembly scene node (journaled
// "HVxWorkplaneNode::BuildSceneNode <node id> <flag>"; fails, null, as
// "HVxWorkplaneNode::BuildSceneNode"). Base geometry is the origin's own.
// The displayed box of the plane: its two corners (SetLowerLeft,
// SetUpperRight), drawn with the plane's label into the node's display list by
// UpdateBox (journaled "HVxWorkplaneNode::UpdateBox <label>"), and the node's
// invalidation (journaled "HVxWorkplaneNode::Invalidate <node id> <0|1> <kind>").
#include "platform/jp/HVxWorkPlaneAttribute.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxPlane.h"
#include <memory>
#include <string>
#include <utility>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/jp/JPxDisplayList.h"

#include "platform/nhe/NHeRef.h"

class YKxSceneDoc;

class HVxWorkplaneNode : public JPxSceneNode {
 public:
  HVxWorkplaneNode(LONG nodeId, NHeRef<KNxComponent> component, NHeRef<KNxNode> plane)
      : JPxSceneNode(nodeId), m_component(std::move(component)), m_plane(std::move(plane)) {}

  HVxWorkplaneNode(NHeRef<KNxComponent> component, const NHeRef<KNxPlane>& plane)
      : JPxSceneNode(plane.HasTarget() ? static_cast<LONG>(plane->GetNodeId()) : 0),
        m_component(std::move(component)),
        m_plane(plane) {
    GetAttributeStack(true)->Push(std::make_unique<HVxWorkPlaneAttribute>());
  }

  static constexpr int kTagType = 13;
  static HVxWorkplaneNode* BuildSceneNode(const NHeRef<KNxComponent>& component, YKxSceneDoc* document,
                                          const NHeRef<KNxPlane>& plane, bool flag);

  NHeRef<KNxComponent> GetComponent() const { return m_component; }
  NHeRef<KNxNode> GetPlane() const { return m_plane; }
  // The newest work-plane attribute on the node's stack; null when none.
  HVxWorkPlaneAttribute* FindAttribute() {
    JPxAttributeStack* stack = GetAttributeStack();
    return stack ? stack->FindClass<HVxWorkPlaneAttribute>() : nullptr;
  }
  // Whether the node shows one of the origin's own geometries.
  bool IsBaseGeometry() { return dynamic_cast<HVxOriginWorkPlaneAttribute*>(FindAttribute()) != nullptr; }

  void SetLowerLeft(const HyGePoint3d& corner) { m_lowerLeft = corner; }
  void SetUpperRight(const HyGePoint3d& corner) { m_upperRight = corner; }
  const HyGePoint3d& GetLowerLeft() const { return m_lowerLeft; }
  const HyGePoint3d& GetUpperRight() const { return m_upperRight; }
  // The node's display list, made in the node's segment on first query (null
  // for a node outside any segment).
  JPxDisplayList* GetDisplayList();
  void UpdateBox(const HyGePoint3d& lowerLeft, const HyGePoint3d& upperRight, JPxDisplayList* list,
                 const std::wstring& label);
  // What the last UpdateBox drew; no box until one is drawn.
  bool HasBox() const { return m_hasBox; }
  const std::wstring& GetBoxLabel() const { return m_boxLabel; }
  JPxDisplayList* GetBoxList() const { return m_boxList; }
  void Invalidate(bool all, int kind);
  int GetInvalidateCount() const { return m_invalidations; }

 private:
  NHeRef<KNxComponent> m_component;
  NHeRef<KNxNode> m_plane;
  HyGePoint3d m_lowerLeft;
  HyGePoint3d m_upperRight;
  JPxDisplayList* m_displayList = nullptr;
  bool m_hasBox = false;
  std::wstring m_boxLabel;
  JPxDisplayList* m_boxList = nullptr;
  int m_invalidations = 0;
};
