/*
 * Stores message ids by message type, refusing id 0 on entry so that a lookup result of 0 clearly
 * means no text.
 */
#include "services/QLxResourceIdMapInterface.h"

void QLxResourceIdMapInterface::AddToMap(const QLxMsgType& type, const ULONG& id) {
  if (type.GetErrorClass().ErrorClass() < 1 || type.GetErrorCode() < 0 || id == 0) return;
  m_ids[type] = id;
}

ULONG QLxResourceIdMapInterface::GetResourceStringKey(QLxMsgType type) const {
  if (!type.IsValid()) return 0;
  auto it = m_ids.find(type);
  return it == m_ids.end() ? 0 : it->second;
}
