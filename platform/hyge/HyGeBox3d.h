#pragma once
// An axis-aligned box of the geometry library. A new box is empty: its minimum
// is the largest double and its maximum the most negative one, so that adding
// the first point makes the box that point.
#include <algorithm>
#include <limits>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/hyge/HyGeVector3d.h"

class HyGeBox3d {
 public:
  HyGeBox3d() = default;
  HyGeBox3d(const HyGePoint3d& minimum, const HyGePoint3d& maximum) : m_min(minimum), m_max(maximum) {}

  const HyGePoint3d& minPoint() const { return m_min; }
  const HyGePoint3d& maxPoint() const { return m_max; }
  bool isEmpty() const { return m_min.x > m_max.x; }

  void addPoint(const HyGePoint3d& p) {
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
  }
  void addBox(const HyGeBox3d& box) {
    if (box.isEmpty()) return;
    addPoint(box.m_min);
    addPoint(box.m_max);
  }
  // The box around the eight transformed corners; an empty box stays empty.
  HyGeBox3d transformBy(const HyGeMatrix3d& m) const {
    HyGeBox3d out;
    if (isEmpty()) return out;
    for (int corner = 0; corner < 8; ++corner) {
      double p[3] = {corner & 1 ? m_max.x : m_min.x, corner & 2 ? m_max.y : m_min.y,
                     corner & 4 ? m_max.z : m_min.z};
      double q[3];
      for (int row = 0; row < 3; ++row) q[row] = m(row, 0) * p[0] + m(row, 1) * p[1] + m(row, 2) * p[2] + m(row, 3);
      out.addPoint({q[0], q[1], q[2]});
    }
    return out;
  }
  // The extents along x and y; 0 for an empty box.
  double widthX() const { return isEmpty() ? 0.0 : m_max.x - m_min.x; }
  double heightY() const { return isEmpty() ? 0.0 : m_max.y - m_min.y; }

 private:
  HyGePoint3d m_min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
  HyGePoint3d m_max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                    -std::numeric_limits<double>::max()};
};
