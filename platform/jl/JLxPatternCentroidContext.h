#pragma once
// What a pattern's centroid is worked out over (PatternUtil::ComputeCentroid):
// the template (empty: none), the nodes, and three values of the host's (a
// flag, a plane, a mode); the centroid found (the origin until computed).
#include <utility>

#include "platform/hyge/HyGePlane.h"
#include "platform/hyge/HyGeVector3d.h"
#include "platform/kn/KNxComplexTemplate.h"
#include "platform/kn/KNxNodes.h"
#include "platform/nhe/NHeRef.h"

class JLxPatternCentroidContext {
 public:
  JLxPatternCentroidContext(NHeRef<KNxComplexTemplate> source, KNxNodes nodes, bool flag, HyGePlane plane, int mode)
      : m_template(std::move(source)), m_nodes(std::move(nodes)), m_flag(flag), m_plane(plane), m_mode(mode) {}

  const KNxNodes& GetNodes() const { return m_nodes; }
  const HyGePoint3d& GetCentroid() const { return m_centroid; }
  void SetCentroid(const HyGePoint3d& centroid) { m_centroid = centroid; }

 private:
  NHeRef<KNxComplexTemplate> m_template;
  KNxNodes m_nodes;
  bool m_flag;
  HyGePlane m_plane;
  int m_mode;
  HyGePoint3d m_centroid;
};
