#pragma once
// A display list: an item that is the parent of the items made in it, in the
// list's own segment. Lists nest: a list made with AddList is an item of this one.
// Items a client makes itself (in the list's segment, with the list as parent)
// join it with Add, in call order.
#include <vector>

#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayList : public JPxDisplayListItem {
 public:
  using JPxDisplayListItem::JPxDisplayListItem;

  JPxDisplayListItem* AddItem();
  JPxDisplayList* AddList();
  // Appends the item; `flag` is the host's insertion option, kept per item
  // (GetAddFlags). A null item is refused (false).
  bool Add(JPxDisplayListItem* item, int flag);
  const std::vector<int>& GetAddFlags() const { return m_addFlags; }
  const std::vector<JPxDisplayListItem*>& GetItemList() const { return m_items; }

 private:
  std::vector<JPxDisplayListItem*> m_items;
  std::vector<int> m_addFlags;  // beside m_items; 0 for AddItem and AddList
};
