#pragma once
// A node of the host's scene graph (a displayed body, sketch, work feature,
// occurrence, ...). It carries the node id of the design node it shows and,
// optionally, an attribute stack (visibility, slicing, the work feature shown).
// Made in the segment that owns it (segment->Create<JPxSceneNode>(nodeId));
// each kind of node is a class of its own deriving from this one.
// Its local transform (identity until set) maps its own space into its
// parent's; the transform query's argument is the host's and does not change
// the answer.
#include <memory>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/jp/JPxAttributeStack.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"

class JPxSceneNode : public NHeIDed {
 public:
  explicit JPxSceneNode(LONG nodeId) : m_nodeId(nodeId) {}
  ~JPxSceneNode() override;

  LONG GetNodeId() const { return m_nodeId; }
  // Refreshes the node's display; the two values are the host's. Journaled as
  // "JPxSceneNode::Update <node id> <first> <second>".
  void Update(int first, int second);
  int GetUpdateCount() const { return m_updates; }

  // The node's attribute stack; null when it has none, unless `create` asks
  // for an empty one to be made.
  JPxAttributeStack* GetAttributeStack(bool create = false);

 private:
  LONG m_nodeId;
  int m_updates = 0;
  std::unique_ptr<JPxAttributeStack> m_attributes;

 public:
  const HyGeMatrix3d& GetTransform(int /*which*/) const { return m_transform ? *m_transform : Identity(); }
  void SetTransform(const HyGeMatrix3d& transform) {
    if (m_transform)
      *m_transform = transform;
    else
      m_transform = std::make_unique<HyGeMatrix3d>(transform);
  }

 private:
  static const HyGeMatrix3d& Identity() {
    static const HyGeMatrix3d identity;
    return identity;
  }
  // Held apart: most nodes keep the identity, and a node stays small for walks
  // over many of them.
  std::unique_ptr<HyGeMatrix3d> m_transform;
};
