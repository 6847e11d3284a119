#pragma once
// A node of a design's feature tree (a body, a sketch, a work feature, an
// occurrence, ...). Its node id, unique within its document, stays the same
// across sessions, so ids built from it match the same object in every run.
// It has its own visibility (shown until set otherwise), a name and an
// excluded mark (set on nodes left out of the model). Made in the segment that
// owns it (segment->Create<KNxNode>(nodeId)).
#include <string>

#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"

class KNxNode : public NHeIDed {
 public:
  explicit KNxNode(ULONG nodeId) : m_nodeId(nodeId) {}

  ULONG GetNodeId() const { return m_nodeId; }
  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }
  const std::wstring& GetName() const { return m_name; }
  void SetName(std::wstring name) { m_name = std::move(name); }
  bool IsExcluded() const { return m_excluded; }
  void SetExcluded(bool excluded) { m_excluded = excluded; }

 private:
  ULONG m_nodeId;
  bool m_visible = true;
  bool m_excluded = false;
  std::wstring m_name;
};
