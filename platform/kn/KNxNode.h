#pragma once
// A node of a design's feature tree (a body, a sketch, a work feature, an
// occurrence, ...). Its node id, unique within its document, stays the same
// across sessions, so ids built from it match the same object in every run.
// It has its own visibility (shown until set otherwise), a name and an
// excluded mark (set on nodes left out of the model). Made in the segment that
// owns it (segment->Create<KNxNode>(nodeId)).
// A node may sit in a fragment (the browser tree of a component, KNxFragment)
// and may be hidden from the browser. SetName is the store's own field write;
// SetNodeName is the host's rename, which it takes only inside an
// AllowUserRename scope (false, nothing changed, outside one); journaled
// "KNxNode::SetNodeName <name>", fails as "KNxNode::SetNodeName".
#include <string>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"

class KNxFragment;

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
  bool IsHiddenFromBrowser() const { return m_hiddenFromBrowser; }
  void SetHiddenFromBrowser(bool hidden) { m_hiddenFromBrowser = hidden; }
  NHeRef<KNxFragment> GetFragment() const { return m_fragment; }
  void SetFragment(const NHeRef<KNxFragment>& fragment) { m_fragment = fragment; }
  bool SetNodeName(const std::wstring& name);

 private:
  ULONG m_nodeId;
  bool m_visible = true;
  bool m_excluded = false;
  bool m_hiddenFromBrowser = false;
  std::wstring m_name;
  NHeRef<KNxFragment> m_fragment;
};
