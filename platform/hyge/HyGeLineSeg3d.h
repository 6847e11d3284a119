#pragma once
// A 3D line segment from its start point to its end point.
#include "platform/hyge/HyGeCurve3d.h"
#include "platform/hyge/HyGeVector3d.h"

class HyGeLineSeg3d : public HyGeCurve3d {
 public:
  HyGeLineSeg3d(const HyGePoint3d& start, const HyGePoint3d& end) : m_start(start), m_end(end) {}

  bool isKindOf(int kind) const override { return kind == HyGe::kLineSeg3d; }
  HyGePoint3d startPoint() const override { return m_start; }
  HyGePoint3d endPoint() const override { return m_end; }

 private:
  HyGePoint3d m_start;
  HyGePoint3d m_end;
};
