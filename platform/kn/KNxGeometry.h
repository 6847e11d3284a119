#pragma once
// Sketch geometry of either dimension: an object of a fragment with geometry
// flags of its own, a bit set of the host's beside the object flags.
#include <cstdint>

#include "platform/kn/KNxObject.h"

class KNxGeometry : public KNxObject {
 public:
  using KNxObject::KNxObject;

  void SetGeomFlag(std::uint32_t flag) { m_geomFlags |= flag; }
  std::uint32_t GetGeomFlags() const { return m_geomFlags; }

 private:
  std::uint32_t m_geomFlags = 0;
};
