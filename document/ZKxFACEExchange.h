#pragma once
// Passes a kernel FACE between the kernel's pointer and the modeling
// interface's handle PYxFACE, which holds exactly that pointer (null for null).
// Stateless.
#include "platform/kernel/PYxTypes.h"

class ZKxFACEExchange {
 public:
  ZKxFACEExchange() {}
  ZKxFACEExchange(const ZKxFACEExchange&) {}
  ZKxFACEExchange& operator=(const ZKxFACEExchange&) { return *this; }

  static PYxFACE MakeCurrency(FACE* entity) { return PYxFACE(entity); }
  static FACE* GetPointer(const PYxFACE& handle) { return handle.get(); }
};
