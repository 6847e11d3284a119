#pragma once
// A curve of a planar sketch: the points it uses (AddUse, in order). The
// kinds of curve derive from it (KNxLine2, KNxCircle2).
#include <utility>
#include <vector>

#include "platform/kn/KNxGeometry2.h"
#include "platform/kn/KNxPoint2.h"

class KNxCurve2 : public KNxGeometry2 {
 public:
  using KNxGeometry2::KNxGeometry2;

  const std::vector<NHeRef<KNxPoint2>>& GetUses() const { return m_uses; }
  void AddUse(const NHeRef<KNxPoint2>& point) { m_uses.push_back(point); }

 private:
  std::vector<NHeRef<KNxPoint2>> m_uses;
};
