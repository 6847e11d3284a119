#pragma once
// Shared by the arc classes of both dimensions: whether a sweep from start to
// end angle covers the full turn.
#include <cmath>
#include <numbers>

namespace HyGeSweep {
inline bool IsFullTurn(double startAngle, double endAngle, double tol) {
  return std::fabs(endAngle - startAngle) >= 2.0 * std::numbers::pi - tol;
}
}  // namespace HyGeSweep
