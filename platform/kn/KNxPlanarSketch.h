#pragma once
// A planar (2D) sketch of a feature tree: its geometries in the sketch's order
// (AddGeometry; it owns none), its placement (sketch plane to model space) and
// the host's suppression mark, under which the sketch is not shown nor
// exported.
#include <vector>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kn/KNxGeometries.h"
#include "platform/kn/KNxNode.h"

class KNxPlanarSketch : public KNxNode {
 public:
  using KNxNode::KNxNode;

  const KNxGeometries& GetGeometries() const { return m_geometries; }
  void AddGeometry(const NHeRef<KNxGeometry>& geometry) {
    if (geometry.HasTarget()) m_geometries.push_back(geometry);
  }
  const HyGeMatrix3d& GetPlacement() const { return m_placement; }
  void SetPlacement(const HyGeMatrix3d& placement) { m_placement = placement; }
  bool IsSuppressed() const { return m_suppressed; }
  void SetSuppressed(bool suppressed) { m_suppressed = suppressed; }

 private:
  KNxGeometries m_geometries;
  HyGeMatrix3d m_placement;
  bool m_suppressed = false;
};
