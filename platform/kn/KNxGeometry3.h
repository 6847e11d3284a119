#pragma once
// Geometry of a 3D sketch: the sketch it was made for and whether it is
// construction geometry.
#include <utility>

#include "platform/kn/KNxGeometry.h"

class KNxSketch3d;

class KNxGeometry3 : public KNxGeometry {
 public:
  explicit KNxGeometry3(NHeRef<KNxFragment> fragment = {}, NHeRef<KNxSketch3d> sketch = {})
      : KNxGeometry(std::move(fragment)), m_sketch(std::move(sketch)) {}

  NHeRef<KNxSketch3d> GetSketch3d() const { return m_sketch; }
  bool IsConstructionFlagUsed() const { return m_construction; }
  void SetConstruction(bool on) { m_construction = on; }

 private:
  NHeRef<KNxSketch3d> m_sketch;
  bool m_construction = false;
};
