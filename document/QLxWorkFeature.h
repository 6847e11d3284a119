#pragma once
// What every work-feature record a translator hands to the import carries
// (QLxWorkPoint, QLxWorkAxis, QLxWorkPlane, QLxUCS, and the output record
// QLxWorkFeatureObj): two values of the translator's own, which the import
// carries unchanged into the output record and reads no further; the name the
// feature is to get; whether it was visible in the source; its framework id.
// A plain value.
#include <cstdint>

#include "platform/zep/UTF8String.h"
#include "platform/zox/ZOxStringAllocator.h"

struct QLxWorkFeature {
  std::int32_t m_translatorValue1 = 0;
  std::int32_t m_translatorValue2 = 0;
  ZOxWString m_name;
  bool m_visible = true;
  ZEP::UTF8String m_id;
};
