#pragma once
// The arc length of a curve between two parameters, for the curve classes'
// length(from, to, tolerance): the integral of the curve's speed by adaptive
// Simpson steps, refined until two estimates of a piece differ by at most the
// tolerance or 1e-13 of the piece (at most 18 levels deep). Reversed bounds
// give the same, positive length.
#include <algorithm>
#include <cmath>
#include <utility>

namespace HyGeLength {

namespace detail {
template <class Speed>
double refine(const Speed& speed, double a, double b, double fa, double fm, double fb, double whole, double tol,
              int depth) {
  const double m = (a + b) / 2, lm = (a + m) / 2, rm = (m + b) / 2;
  const double flm = speed(lm), frm = speed(rm);
  const double left = (m - a) / 6 * (fa + 4 * flm + fm), right = (b - m) / 6 * (fm + 4 * frm + fb);
  // A floor relative to the piece keeps rounding noise from refining forever.
  const double noise = 1e-13 * std::fabs(whole);
  if (depth <= 0 || std::fabs(left + right - whole) <= 15 * std::max(tol, noise))
    return left + right + (left + right - whole) / 15;
  return refine(speed, a, m, fa, flm, fm, left, tol / 2, depth - 1) +
         refine(speed, m, b, fm, frm, fb, right, tol / 2, depth - 1);
}
}  // namespace detail

inline constexpr int kDeepest = 18;

template <class Speed>
double Integrate(const Speed& speed, double from, double to, double tol) {
  if (from > to) std::swap(from, to);
  if (from == to) return 0.0;
  if (!(tol > 0)) tol = 1e-10;
  // Four first pieces, so that a symmetric curve cannot fool the first estimate.
  double total = 0.0;
  for (int i = 0; i < 4; ++i) {
    const double a = from + (to - from) * i / 4, b = from + (to - from) * (i + 1) / 4, m = (a + b) / 2;
    const double fa = speed(a), fm = speed(m), fb = speed(b);
    total += detail::refine(speed, a, b, fa, fm, fb, (b - a) / 6 * (fa + 4 * fm + fb), tol / 4, kDeepest);
  }
  return total;
}

// The speed of a curve given by its point function, by central differences.
template <class Point>
double SpeedOf(const Point& point, double t, double span) {
  const double h = 1e-6 * (span == 0.0 ? 1.0 : std::fabs(span));
  const auto a = point(t - h), b = point(t + h);
  return a.distanceTo(b) / (2 * h);
}

}  // namespace HyGeLength
