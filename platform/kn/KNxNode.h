#pragma once
// A node of a design's feature tree (a body, a sketch, a work feature, ...). Its
// node id, unique within its document, stays the same across sessions, so ids
// built from it match the same object in every run. Made in the segment that
// owns it (segment->Create<KNxNode>(nodeId)).
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"

class KNxNode : public NHeIDed {
 public:
  explicit KNxNode(ULONG nodeId) : m_nodeId(nodeId) {}

  ULONG GetNodeId() const { return m_nodeId; }

 private:
  ULONG m_nodeId;
};
