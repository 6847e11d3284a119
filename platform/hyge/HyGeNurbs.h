#pragma once
// Evaluation shared by the NURBS curves of both dimensions: de Boor's
// algorithm on homogeneous coordinates (point times weight, weight), so that
// rational curves come out exact. Coordinates are given as arrays of D doubles.
#include <array>
#include <cstddef>
#include <vector>

namespace HyGeNurbs {

// The point at parameter u of the curve of the degree, knots, control points
// and weights (empty weights: all 1). A curve whose knot vector does not fit
// its control points (knots = points + degree + 1) answers its first control
// point, or the origin without one.
template <std::size_t D>
std::array<double, D> Evaluate(int degree, const std::vector<double>& knots,
                               const std::vector<std::array<double, D>>& points, const std::vector<double>& weights,
                               double u) {
  std::array<double, D> origin{};
  const std::size_t n = points.size();
  if (n == 0) return origin;
  if (degree < 1 || knots.size() != n + static_cast<std::size_t>(degree) + 1 ||
      (!weights.empty() && weights.size() != n))
    return points.front();
  const std::size_t p = static_cast<std::size_t>(degree);
  // The span k with knots[k] <= u < knots[k + 1], clamped to the valid range.
  std::size_t k = p;
  while (k + 1 < n && knots[k + 1] <= u) ++k;
  std::vector<std::array<double, D + 1>> d(p + 1);
  for (std::size_t j = 0; j <= p; ++j) {
    const std::size_t i = j + k - p;
    const double w = weights.empty() ? 1.0 : weights[i];
    for (std::size_t c = 0; c < D; ++c) d[j][c] = points[i][c] * w;
    d[j][D] = w;
  }
  for (std::size_t r = 1; r <= p; ++r) {
    for (std::size_t j = p; j >= r; --j) {
      const std::size_t i = j + k - p;
      const double span = knots[i + p - r + 1] - knots[i];
      const double alpha = span == 0.0 ? 0.0 : (u - knots[i]) / span;
      for (std::size_t c = 0; c <= D; ++c) d[j][c] = (1.0 - alpha) * d[j - 1][c] + alpha * d[j][c];
    }
  }
  std::array<double, D> out{};
  const double w = d[p][D] == 0.0 ? 1.0 : d[p][D];
  for (std::size_t c = 0; c < D; ++c) out[c] = d[p][c] / w;
  return out;
}

// The curve's parameter range: knots[degree] to knots[points].
inline double StartParam(int degree, const std::vector<double>& knots) {
  const auto at = static_cast<std::size_t>(degree < 0 ? 0 : degree);
  return at < knots.size() ? knots[at] : 0.0;
}
inline double EndParam(const std::vector<double>& knots, std::size_t points) {
  return points < knots.size() ? knots[points] : (knots.empty() ? 0.0 : knots.back());
}

}  // namespace HyGeNurbs
