#pragma once
// Access to the process-wide resource-id map.
#include "services/QLxResourceIdMapInterface.h"

class QLxResourceMapHandle {
 public:
  static QLxResourceIdMapInterface& Get() { return m_resourceIdMap; }

 private:
  static QLxResourceIdMapInterface m_resourceIdMap;  // built with the module's statics
};
