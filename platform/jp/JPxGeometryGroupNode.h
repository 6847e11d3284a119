#pragma once
// A group node that draws sketch geometry: its display list (made in the
// node's segment on the first GetDisplayList(true); null before) and the item
// that draws each geometry (AddItem puts the item on the list and records it;
// LookUp answers it, empty for a geometry without one). Both sketch nodes
// derive from it.
#include <cstdint>
#include <unordered_map>

#include "platform/jp/JPxDisplayList.h"
#include "platform/jp/JPxGroupNode.h"
#include "platform/nhe/NHeSegment.h"

class JPxGeometryGroupNode : public JPxGroupNode {
 public:
  using JPxGroupNode::JPxGroupNode;

  JPxDisplayList* GetDisplayList(bool create = false) {
    if (!m_list.HasTarget() && create && GetSegment()) m_list = NHeRef<JPxDisplayList>(GetSegment()->Create<JPxDisplayList>());
    return m_list.GetTarget();
  }
  void AddItem(const NHeRef<NHeIDed>& geometry, JPxDisplayListItem* item) {
    JPxDisplayList* list = GetDisplayList(true);
    if (!list || !item || !geometry.HasTarget()) return;
    list->Add(item, 0);
    m_items[geometry.GetSerial()] = NHeRef<JPxDisplayListItem>(item);
  }
  NHeRef<JPxDisplayListItem> LookUp(const NHeRef<NHeIDed>& geometry) const {
    auto it = geometry.HasTarget() ? m_items.find(geometry.GetSerial()) : m_items.end();
    return it == m_items.end() ? NHeRef<JPxDisplayListItem>() : it->second;
  }

 private:
  NHeRef<JPxDisplayList> m_list;
  std::unordered_map<std::uint64_t, NHeRef<JPxDisplayListItem>> m_items;
};
