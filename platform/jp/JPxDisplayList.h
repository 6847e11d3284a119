#pragma once
// A display list: an item that is the parent of the items made in it, in the
// list's own segment. Lists nest: a list made with AddList is an item of this one.
#include <vector>

#include "platform/jp/JPxDisplayListItem.h"

class JPxDisplayList : public JPxDisplayListItem {
 public:
  using JPxDisplayListItem::JPxDisplayListItem;

  JPxDisplayListItem* AddItem();
  JPxDisplayList* AddList();
  const std::vector<JPxDisplayListItem*>& GetItems() const { return m_items; }

 private:
  std::vector<JPxDisplayListItem*> m_items;
};
