#pragma once
// A point of a 3D sketch: its position, the curves that use it as an end
// (AddUse) and those that use it as their centre (AddCenterUse), each in order.
// Its curve uses are both together. Create answers null without a segment or
// a fragment to make it in, and fails (null) as "KNxPoint3::Create". A work
// point is one made without a sketch and marked (MarkAsWorkPoint).
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxGeometry3Create.h"
#include "platform/nhe/NHeSegment.h"

class KNxPoint3 : public KNxGeometry3 {
 public:
  KNxPoint3(NHeRef<KNxFragment> fragment, NHeRef<KNxSketch3d> sketch, const HyGePoint3d& point)
      : KNxGeometry3(std::move(fragment), std::move(sketch)), m_point(point) {}
  static KNxPoint3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment,
                           const NHeRef<KNxSketch3d>& sketch, const HyGePoint3d& point) {
    if (!segment || !fragment.HasTarget() || KNxGeometry3Detail::CreateFails("KNxPoint3::Create")) return nullptr;
    return segment->Create<KNxPoint3>(fragment, sketch, point);
  }

  // The flag is the host's (which space to answer in); the stand-in's points
  // have one position.
  HyGePoint3d GetPoint(bool /*flag*/) const { return m_point; }
  const std::vector<NHeRef<KNxGeometry3>>& GetUses() const { return m_uses; }
  const std::vector<NHeRef<KNxGeometry3>>& GetCenterUses() const { return m_centerUses; }
  void AddUse(const NHeRef<KNxGeometry3>& curve) { m_uses.push_back(curve); }
  void AddCenterUse(const NHeRef<KNxGeometry3>& curve) { m_centerUses.push_back(curve); }
  std::size_t GetNumAllCurveUses() const { return m_uses.size() + m_centerUses.size(); }
  void MarkAsWorkPoint(bool work, const NHeRef<KNxSketch3d>& sketch) { MarkAsWork(work, sketch); }

 private:
  HyGePoint3d m_point;
  std::vector<NHeRef<KNxGeometry3>> m_uses;
  std::vector<NHeRef<KNxGeometry3>> m_centerUses;
};
