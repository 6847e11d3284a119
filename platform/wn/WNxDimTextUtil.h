#pragma once
// The host's dimension-text utility, a static interface of the object store
// (NHeStaticInterfaceSet) under ZOxGuidForWNxDimTextUtil: it tells how an
// annotation's formatted text falls into lines. The stand-in host registers it
// once per process; standin::FailNext("NHeStaticInterfaceSet::GetInterface")
// makes it missing for one look-up.
#include "platform/lw/LWxComplexString.h"
#include "platform/nhe/NHeRef.h"
#include "platform/nhe/NHeStaticInterfaceSet.h"
#include "platform/zox/ZOxGUID.h"

inline constexpr ZOxGUID ZOxGuidForWNxDimTextUtil = {
    0x5E3A1C20, 0x7B41, 0x4D2E, {0x9A, 0x61, 0x0C, 0x3F, 0x58, 0xB2, 0x17, 0xD4}};

class WNxDimTextUtil : public NHeStaticInterface {
 public:
  // The number of lines of the text (0 for an empty reference).
  virtual int GetNumberOfLines(const NHeRef<LWxComplexString>& text) const;
  // The complex string of line `line` (from 0); empty when there is no such line.
  virtual NHeRef<LWxComplexString> GetLineString(const NHeRef<LWxComplexString>& text, int line) const;
};
