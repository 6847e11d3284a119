#pragma once
// Passes a kernel EDGE between the kernel's pointer and the modeling
// interface's handle PYxEDGE, which holds exactly that pointer (null for null).
// Stateless.
#include "platform/kernel/PYxTypes.h"

class ZKxEDGEExchange {
 public:
  ZKxEDGEExchange() {}
  ZKxEDGEExchange(const ZKxEDGEExchange&) {}
  ZKxEDGEExchange& operator=(const ZKxEDGEExchange&) { return *this; }

  static PYxEDGE MakeCurrency(EDGE* entity) { return PYxEDGE(entity); }
  static EDGE* GetPointer(const PYxEDGE& handle) { return handle.get(); }
};
