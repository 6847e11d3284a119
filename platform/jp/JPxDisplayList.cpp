/*
 * Builds nested display lists by creating children in the list's own segment; items and flags are
 * pushed in pairs, so one index serves both vectors.
 */
#include "platform/jp/JPxDisplayList.h"

#include "platform/nhe/NHeSegment.h"

JPxDisplayListItem::~JPxDisplayListItem() = default;

JPxPrimAttrStack* JPxDisplayListItem::GetAttributes(bool create) {
  if (!m_attributes && create) m_attributes = std::make_unique<JPxPrimAttrStack>();
  return m_attributes.get();
}

JPxDisplayListItem* JPxDisplayList::AddItem() {
  // Without a segment the item cannot be created, so both vectors stay unchanged.
  if (!GetSegment()) return nullptr;
  m_items.push_back(GetSegment()->Create<JPxDisplayListItem>(this));
  m_addFlags.push_back(0);
  return m_items.back();
}

JPxDisplayList* JPxDisplayList::AddList() {
  if (!GetSegment()) return nullptr;
  auto* list = GetSegment()->Create<JPxDisplayList>(this);
  m_items.push_back(list);
  m_addFlags.push_back(0);
  return list;
}

bool JPxDisplayList::Add(JPxDisplayListItem* item, int flag) {
  // Refused before either push, which keeps the vectors equal in length.
  if (!item) return false;
  m_items.push_back(item);
  m_addFlags.push_back(flag);
  return true;
}
