#pragma once
// Geometry of a planar (2D) sketch: the sketch it belongs to, and whether it
// is construction or centerline geometry (both set by the test controls'
// callers through the setters, as the host's sketch editor would).
#include <utility>

#include "platform/kn/KNxGeometry.h"

class KNxPlanarSketch;

class KNxGeometry2 : public KNxGeometry {
 public:
  explicit KNxGeometry2(NHeRef<KNxFragment> fragment = {}, NHeRef<KNxPlanarSketch> sketch = {})
      : KNxGeometry(std::move(fragment)), m_sketch(std::move(sketch)) {}

  NHeRef<KNxPlanarSketch> GetPlanarSketch() const { return m_sketch; }
  bool IsConstructionFlagUsed() const { return m_construction; }
  void SetConstruction(bool on) { m_construction = on; }
  bool IsCenterlineFlagUsed() const { return m_centerline; }
  void SetCenterline(bool on) { m_centerline = on; }

 private:
  NHeRef<KNxPlanarSketch> m_sketch;
  bool m_construction = false;
  bool m_centerline = false;
};
