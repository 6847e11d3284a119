#pragma once
// The request that imports points into a 3D sketch of a part: a new KNxPoint3
// in the sketch's fragment and segment for each point, in order, added to the
// sketch. The flag is the host's. Fails with YKX_E_BAD_ARGUMENT for a sketch
// without a fragment; journaled "Execute Import3DPointsReq(points=<count>,
// <flag>)"; fails as "Import3DPointsReq".
#include <string>
#include <utility>
#include <vector>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kn/KNxPart.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class Import3DPointsReq : public YKxChangeRequest {
 public:
  Import3DPointsReq(const NHeRef<KNxSketch3d>& sketch, const NHeRef<KNxPart>& part, std::vector<HyGePoint3d> points,
                    bool flag)
      : m_sketch(sketch), m_part(part), m_points(std::move(points)), m_flag(flag) {}
  const char* GetRequestName() const override { return "Import3DPointsReq"; }
  std::string GetJournalText() const override {
    return std::string(GetRequestName()) + "(points=" + std::to_string(m_points.size()) + ", " +
           (m_flag ? "1" : "0") + ")";
  }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<KNxSketch3d> m_sketch;
  NHeRef<KNxPart> m_part;
  std::vector<HyGePoint3d> m_points;
  bool m_flag;
};
