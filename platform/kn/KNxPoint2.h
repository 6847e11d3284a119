#pragma once
// A point of a planar sketch: its position in the sketch plane, the curves
// that use it (AddCurveUse, in order) and the host's reference mark (a point
// projected from elsewhere, never exported). GetPosition3d places the position
// through the sketch's placement; a point without a sketch answers it as is.
#include <utility>
#include <vector>

#include "platform/hyge/HyGeVector2d.h"
#include "platform/hyge/HyGeVector3d.h"
#include "platform/kn/KNxGeometry2.h"
#include "platform/kn/KNxPlanarSketch.h"

class KNxPoint2 : public KNxGeometry2 {
 public:
  KNxPoint2(NHeRef<KNxFragment> fragment, NHeRef<KNxPlanarSketch> sketch, const HyGePoint2d& position)
      : KNxGeometry2(std::move(fragment), std::move(sketch)), m_position(position) {}

  const HyGePoint2d& GetPosition() const { return m_position; }
  HyGePoint3d GetPosition3d() const {
    HyGePoint3d p(m_position.x, m_position.y, 0.0);
    if (NHeRef<KNxPlanarSketch> sketch = GetPlanarSketch(); sketch.HasTarget()) p.transformBy(sketch->GetPlacement());
    return p;
  }
  const std::vector<NHeRef<KNxGeometry2>>& GetAllCurveUses() const { return m_curveUses; }
  void AddCurveUse(const NHeRef<KNxGeometry2>& curve) { m_curveUses.push_back(curve); }
  bool IsReference() const { return m_reference; }
  void SetReference(bool reference) { m_reference = reference; }

 private:
  HyGePoint2d m_position;
  std::vector<NHeRef<KNxGeometry2>> m_curveUses;
  bool m_reference = false;
};
