#pragma once
// Passes a kernel COEDGE between the kernel's pointer and the modeling
// interface's handle PYxCOEDGE, which holds exactly that pointer (null for null).
// Stateless.
#include "platform/kernel/PYxTypes.h"

class ZKxCOEDGEExchange {
 public:
  ZKxCOEDGEExchange() {}
  ZKxCOEDGEExchange(const ZKxCOEDGEExchange&) {}
  ZKxCOEDGEExchange& operator=(const ZKxCOEDGEExchange&) { return *this; }

  static PYxCOEDGE MakeCurrency(COEDGE* entity) { return PYxCOEDGE(entity); }
  static COEDGE* GetPointer(const PYxCOEDGE& handle) { return handle.get(); }
};
