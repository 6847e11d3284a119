#pragma once
// A group of custom graphics: a scene node with a client id, its own id, a
// selectable flag and a display list that the client draws into. Made with
// Create in the segment of the node it goes under; the display list is made in
// the same segment on first query and belongs to the node.
#include "platform/jp/JPxDisplayList.h"
#include "platform/jp/JPxSceneNode.h"

class NHeSegment;

class JPxCustomGraphicsGroupDLNode : public JPxSceneNode {
 public:
  JPxCustomGraphicsGroupDLNode() : JPxSceneNode(0) {}

  // A new node in the segment, or null (fails as
  // "JPxCustomGraphicsGroupDLNode::Create").
  static JPxCustomGraphicsGroupDLNode* Create(NHeSegment* segment);

  void SetClientID(int id) { m_clientId = id; }
  int GetClientID() const { return m_clientId; }
  void SetID(int id) { m_id = id; }
  int GetID() const { return m_id; }
  void SetSelectable(bool selectable) { m_selectable = selectable; }
  bool IsSelectable() const { return m_selectable; }
  // The node's display list, or null (fails as
  // "JPxCustomGraphicsGroupDLNode::GetDisplayList").
  JPxDisplayList* GetDisplayList();

 private:
  int m_clientId = 0;
  int m_id = 0;
  bool m_selectable = false;
  JPxDisplayList* m_displayList = nullptr;
};
