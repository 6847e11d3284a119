#pragma once
// An item of a display list: what a client draws. It has a parent item (the
// display list it belongs to, itself an item; none at the top) and, once asked
// for, its own primitive-attribute stack. Made in its parent's segment
// (JPxDisplayList::AddItem) or in any segment for a top-level list.
#include <memory>

#include "platform/jp/JPxPrimAttrStack.h"
#include "platform/nhe/NHeIDed.h"

class JPxDisplayListItem : public NHeIDed {
 public:
  explicit JPxDisplayListItem(JPxDisplayListItem* parent = nullptr) : m_parent(parent) {}
  ~JPxDisplayListItem() override;

  JPxDisplayListItem* GetParent() const { return m_parent; }
  // The item's stack; null when it has none, unless `create` makes one.
  JPxPrimAttrStack* GetAttributes(bool create);

 private:
  JPxDisplayListItem* m_parent;
  std::unique_ptr<JPxPrimAttrStack> m_attributes;
};
