#pragma once
// Passes a kernel ENTITY between the kernel's pointer and the modeling
// interface's handle PYxENTITY, which holds exactly that pointer (null for null).
// Stateless.
#include "platform/kernel/PYxTypes.h"

class ZKxENTITYExchange {
 public:
  ZKxENTITYExchange() {}
  ZKxENTITYExchange(const ZKxENTITYExchange&) {}
  ZKxENTITYExchange& operator=(const ZKxENTITYExchange&) { return *this; }

  static PYxENTITY MakeCurrency(ENTITY* entity) { return PYxENTITY(entity); }
  static ENTITY* GetPointer(const PYxENTITY& handle) { return handle.get(); }
};
