/*
 * Grows a box point by point from vertices and edge curves. get_entity_box finds out what the
 * handle holds and sends edges to addEdge, which adds end points, the extreme points of an arc or
 * the points of a polyline. Face surfaces add nothing, and a face passed by itself gives the empty
 * box.
 */
#include "platform/kernel/PYxEntityBox.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Whether angle t (any turn) lies in [start, end].
bool inRange(double t, double start, double end) {
  if (end - start >= kTurn) return true;
  // fmod keeps the sign of its first argument, hence the added turn. For t = -1.571 in [3, 5], the
  // difference -4.571 becomes 1.712, so shifted is 4.712 and lies inside.
  double shifted = start + std::fmod(std::fmod(t - start, kTurn) + kTurn, kTurn);
  return shifted <= end;
}

void addEdge(HyGeBox3d& box, const EDGE& edge) {
  const pyx::CURVE& curve = edge.curve;
  switch (curve.kind) {
    case pyx::CurveKind::kLine:
      box.addPoint(curve.Eval(edge.start));
      box.addPoint(curve.Eval(edge.end));
      return;
    case pyx::CurveKind::kCircle: {
      box.addPoint(curve.Eval(edge.start));
      box.addPoint(curve.Eval(edge.end));
      const HyGeVector3d x = curve.xAxis, y = curve.direction.crossProduct(curve.xAxis);
      const double xs[3] = {x.x, x.y, x.z}, ys[3] = {y.x, y.y, y.z};
      // Each coordinate r (cos t x_i + sin t y_i) is extreme where tan t = y_i / x_i.
      for (int i = 0; i < 3; ++i) {
        if (xs[i] == 0.0 && ys[i] == 0.0) continue;
        const double t = std::atan2(ys[i], xs[i]);
        // One angle gives the greatest value, the other the least. On a unit half circle from 0 to
        // pi, pi/2 adds the top point (0, 1), which the ends (1, 0) and (-1, 0) miss.
        for (double candidate : {t, t + std::numbers::pi})
          if (inRange(candidate, edge.start, edge.end)) box.addPoint(curve.Eval(candidate));
      }
      return;
    }
    case pyx::CurveKind::kOther:
      for (const HyGePoint3d& point : curve.points) box.addPoint(point);
      return;
  }
}

}  // namespace

HyGeBox3d pyx::get_entity_box(const PYxENTITY& entity) {
  HyGeBox3d box;
  if (!entity) return box;
  if (const auto* body = dynamic_cast<const BODY*>(entity.get())) {
    for (const auto& part : body->Parts()) {
      if (const auto* vertex = dynamic_cast<const VERTEX*>(part.get())) box.addPoint(vertex->point);
      if (const auto* edge = dynamic_cast<const EDGE*>(part.get())) addEdge(box, *edge);
    }
  } else if (const auto* edge = dynamic_cast<const EDGE*>(entity.get())) {
    addEdge(box, *edge);
  } else if (const auto* vertex = dynamic_cast<const VERTEX*>(entity.get())) {
    box.addPoint(vertex->point);
  }
  return box;
}
