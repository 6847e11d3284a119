#pragma once
// A curve of a 3D sketch: the points it uses (AddUse, in order). The kinds of
// curve derive from it; each kind's Create answers null when a point it needs
// is missing, or without a segment or a fragment to make it in.
#include <vector>

#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxPoint3.h"

class KNxCurve3 : public KNxGeometry3 {
 public:
  using KNxGeometry3::KNxGeometry3;

  const std::vector<NHeRef<KNxPoint3>>& GetUses() const { return m_uses; }
  void AddUse(const NHeRef<KNxPoint3>& point) { m_uses.push_back(point); }

 protected:
  static bool CanMake(NHeSegment* segment, const NHeRef<KNxFragment>& fragment) {
    return segment && fragment.HasTarget();
  }

 private:
  std::vector<NHeRef<KNxPoint3>> m_uses;
};
