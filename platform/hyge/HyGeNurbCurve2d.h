/*
 * Evaluates a planar NURBS curve by handing its data to the shared HyGeNurbs code. The ends, and
 * the speed that length integrates, all go through evalPoint, so they follow the same evaluation.
 */
#pragma once
// A 2D NURBS curve: degree, knots, control points and weights (empty: all 1),
// evaluated as HyGeNurbCurve3d is.
#include <array>
#include <utility>
#include <vector>

#include "platform/hyge/HyGeCurve2d.h"
#include "platform/hyge/HyGeLength.h"
#include "platform/hyge/HyGeNurbs.h"

class HyGeNurbCurve2d : public HyGeCurve2d {
 public:
  HyGeNurbCurve2d(int degree, std::vector<double> knots, std::vector<HyGePoint2d> controlPoints,
                  std::vector<double> weights = {})
      : m_degree(degree), m_knots(std::move(knots)), m_points(std::move(controlPoints)), m_weights(std::move(weights)) {}

  int degree() const { return m_degree; }
  // The parameter range: knots[degree] to knots[number of points].
  double startParam() const { return HyGeNurbs::StartParam(m_degree, m_knots); }
  // With degree 3, four points and knots 0 0 0 0 1 1 1 1, the range runs from knots[3] = 0 to
  // knots[4] = 1.
  double endParam() const { return HyGeNurbs::EndParam(m_knots, m_points.size()); }
  // The length between two parameters, within the tolerance.
  double length(double from, double to, double tol = HyGeContext::gTol.equalPoint) const {
    auto point = [&](double u) { return evalPoint(u); };
    // The difference step scales with the whole span, not with the piece being refined: from 0 to
    // 2 it is 2e-6 throughout.
    return HyGeLength::Integrate([&](double u) { return HyGeLength::SpeedOf(point, u, to - from); }, from, to, tol);
  }
  HyGePoint2d startPoint() const override { return evalPoint(HyGeNurbs::StartParam(m_degree, m_knots)); }
  HyGePoint2d endPoint() const override { return evalPoint(HyGeNurbs::EndParam(m_knots, m_points.size())); }
  // Copies the control points into arrays on every call, and length makes two calls for each speed
  // sample, so its cost grows with the number of points.
  HyGePoint2d evalPoint(double u) const {
    std::vector<std::array<double, 2>> points;
    points.reserve(m_points.size());
    for (const HyGePoint2d& p : m_points) points.push_back({p.x, p.y});
    const auto at = HyGeNurbs::Evaluate<2>(m_degree, m_knots, points, m_weights, u);
    return {at[0], at[1]};
  }

 private:
  int m_degree;
  std::vector<double> m_knots;
  std::vector<HyGePoint2d> m_points;
  std::vector<double> m_weights;
};
