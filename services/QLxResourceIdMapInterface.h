#pragma once
// The map from message type to localised message id. There is one, process-wide,
// reached through QLxResourceMapHandle::Get(): empty after static initialisation,
// filled once when the module attaches, fixed until it detaches.
#include <map>

#include "platform/win/WinTypes.h"
#include "services/QLxMsgType.h"

class QLxResourceMapHandle;

class QLxResourceIdMapInterface {
 public:
  QLxResourceIdMapInterface(const QLxResourceIdMapInterface&) = default;
  QLxResourceIdMapInterface(QLxResourceIdMapInterface&&) = default;
  QLxResourceIdMapInterface& operator=(const QLxResourceIdMapInterface&) = default;
  QLxResourceIdMapInterface& operator=(QLxResourceIdMapInterface&&) = default;

  // Sets the entry when the class is at least 1, the code at least 0 and the id
  // not 0 (a later call for the same type replaces the id); else does nothing.
  void AddToMap(const QLxMsgType& type, const ULONG& id);
  // The id of the type; 0 for an invalid type or one without entry.
  ULONG GetResourceStringKey(QLxMsgType type) const;
  bool IsEmpty() const { return m_ids.empty(); }

 private:
  friend class QLxResourceMapHandle;
  QLxResourceIdMapInterface() = default;

  std::map<QLxMsgType, ULONG> m_ids;
};
