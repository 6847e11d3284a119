/*
 * Finds torus-face loops that run the wrong way by their signed area in angle space, and reverses
 * them. For each face, FixTorusLoopOrientation first measures all loops with torus_loop_area and
 * picks the outer one by magnitude, then reverses in a second pass. The passes must stay apart,
 * since the sign a loop should have is known only once the outer loop is.
 */
#include "platform/kernel/PYxTorusRepair.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failurePoint("pyx::FixTorusLoopOrientation");

namespace pyx {
namespace {

constexpr int kSamplesPerCoedge = 16;

// Shifts the angle by whole turns until it lies within half a turn of the previous one: 0.1 after
// 6.2 becomes about 6.38, so crossing the seam makes no jump.
double unwrapNear(double angle, double previous) {
  constexpr double kTurn = 2 * std::numbers::pi;
  while (angle - previous > std::numbers::pi) angle -= kTurn;
  while (previous - angle > std::numbers::pi) angle += kTurn;
  return angle;
}

}  // namespace

double torus_loop_area(const FACE& face, const LOOP& loop) {
  if (face.surface.kind != SurfaceKind::kTorus) return 0.0;
  std::vector<std::pair<double, double>> polygon;
  for (const COEDGE* coedge : loop.Coedges()) {
    if (!coedge->edge) continue;
    const EDGE& edge = *coedge->edge;
    // k stops before fraction 1, because the coedge's end point is the first sample of the next
    // coedge.
    for (int k = 0; k < kSamplesPerCoedge; ++k) {
      double fraction = static_cast<double>(k) / kSamplesPerCoedge;
      // A reversed coedge is sampled from the edge's end to its start, so the polygon follows the
      // loop's direction.
      double t = coedge->reversed ? edge.end + (edge.start - edge.end) * fraction
                                  : edge.start + (edge.end - edge.start) * fraction;
      double u = 0, v = 0;
      face.surface.TorusAngles(edge.curve.Eval(t), u, v);
      if (!polygon.empty()) {
        u = unwrapNear(u, polygon.back().first);
        v = unwrapNear(v, polygon.back().second);
      }
      polygon.emplace_back(u, v);
    }
  }
  // Shoelace sum, closed by the modulo: the corners (0,0), (1,0), (1,1), (0,1) sum to 2, giving
  // area 1, or -1 on a reversed face.
  double twiceArea = 0.0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto& [u0, v0] = polygon[i];
    const auto& [u1, v1] = polygon[(i + 1) % polygon.size()];
    twiceArea += u0 * v1 - u1 * v0;
  }
  return (face.reversed ? -0.5 : 0.5) * twiceArea;
}

bool FixTorusLoopOrientation(const std::vector<PYxBODY>& bodies, double tolerance) {
  if (standin::detail::ShouldFail("pyx::FixTorusLoopOrientation")) return false;
  int reversed = 0;
  for (const PYxBODY& body : bodies) {
    for (FACE* face : get_all_faces(body)) {
      if (face->surface.kind != SurfaceKind::kTorus || face->loops.empty()) continue;
      std::vector<double> areas;
      std::size_t outer = 0;
      for (std::size_t i = 0; i < face->loops.size(); ++i) {
        areas.push_back(torus_loop_area(*face, *face->loops[i]));
        if (std::fabs(areas[i]) > std::fabs(areas[outer])) outer = i;
      }
      for (std::size_t i = 0; i < areas.size(); ++i) {
        // With areas -5 and 2 and a tolerance of 0.1, the first loop is outer and negative, the
        // second inner and positive, so both are reversed.
        bool wrongWay = i == outer ? areas[i] < 0 : areas[i] > 0;
        if (wrongWay && std::fabs(areas[i]) > tolerance) {
          face->loops[i]->Reverse();
          ++reversed;
        }
      }
    }
  }
  standin::detail::Record("pyx::FixTorusLoopOrientation " + std::to_string(bodies.size()) + " bodies, " +
                          std::to_string(reversed) + " reversed");
  return reversed > 0;
}

}  // namespace pyx
