#pragma once
// Passes a kernel BODY between the kernel's pointer and the modeling
// interface's handle PYxBODY, which holds exactly that pointer (null for null).
// Stateless.
#include "platform/kernel/PYxTypes.h"

class ZKxBODYExchange {
 public:
  ZKxBODYExchange() {}
  ZKxBODYExchange(const ZKxBODYExchange&) {}
  ZKxBODYExchange& operator=(const ZKxBODYExchange&) { return *this; }

  static PYxBODY MakeCurrency(BODY* entity) { return PYxBODY(entity); }
  static BODY* GetPointer(const PYxBODY& handle) { return handle.get(); }
};
