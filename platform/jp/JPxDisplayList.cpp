#include "platform/jp/JPxDisplayList.h"

#include "platform/nhe/NHeSegment.h"

JPxDisplayListItem::~JPxDisplayListItem() = default;

JPxPrimAttrStack* JPxDisplayListItem::GetAttributes(bool create) {
  if (!m_attributes && create) m_attributes = std::make_unique<JPxPrimAttrStack>();
  return m_attributes.get();
}

JPxDisplayListItem* JPxDisplayList::AddItem() {
  if (!GetSegment()) return nullptr;
  m_items.push_back(GetSegment()->Create<JPxDisplayListItem>(this));
  return m_items.back();
}

JPxDisplayList* JPxDisplayList::AddList() {
  if (!GetSegment()) return nullptr;
  auto* list = GetSegment()->Create<JPxDisplayList>(this);
  m_items.push_back(list);
  return list;
}
