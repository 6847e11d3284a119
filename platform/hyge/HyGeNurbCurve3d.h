#pragma once
// A 3D NURBS curve: degree, knot vector, control points and weights (empty
// weights: a non-rational curve). Its ends are evaluated at the ends of the
// parameter range (knots[degree] and knots[number of points]); a knot vector
// that does not fit the points gives the first control point for both.
#include <array>
#include <utility>
#include <vector>

#include "platform/hyge/HyGeCurve3d.h"
#include "platform/hyge/HyGeLength.h"
#include "platform/hyge/HyGeNurbs.h"
#include "platform/hyge/HyGeVector3d.h"

class HyGeNurbCurve3d : public HyGeCurve3d {
 public:
  HyGeNurbCurve3d(int degree, std::vector<double> knots, std::vector<HyGePoint3d> controlPoints,
                  std::vector<double> weights = {})
      : m_degree(degree), m_knots(std::move(knots)), m_points(std::move(controlPoints)), m_weights(std::move(weights)) {}

  int degree() const { return m_degree; }
  // The parameter range: knots[degree] to knots[number of points].
  double startParam() const { return HyGeNurbs::StartParam(m_degree, m_knots); }
  double endParam() const { return HyGeNurbs::EndParam(m_knots, m_points.size()); }
  // The length between two parameters, within the tolerance.
  double length(double from, double to, double tol = HyGeContext::gTol.equalPoint) const {
    auto point = [&](double u) { return evalPoint(u); };
    return HyGeLength::Integrate([&](double u) { return HyGeLength::SpeedOf(point, u, to - from); }, from, to, tol);
  }
  const std::vector<double>& knots() const { return m_knots; }
  const std::vector<HyGePoint3d>& controlPoints() const { return m_points; }
  const std::vector<double>& weights() const { return m_weights; }

  bool isKindOf(int kind) const override { return kind == HyGe::kNurbCurve3d; }
  HyGePoint3d startPoint() const override { return evalPoint(HyGeNurbs::StartParam(m_degree, m_knots)); }
  HyGePoint3d endPoint() const override { return evalPoint(HyGeNurbs::EndParam(m_knots, m_points.size())); }
  HyGePoint3d evalPoint(double u) const {
    std::vector<std::array<double, 3>> points;
    points.reserve(m_points.size());
    for (const HyGePoint3d& p : m_points) points.push_back({p.x, p.y, p.z});
    const auto at = HyGeNurbs::Evaluate<3>(m_degree, m_knots, points, m_weights, u);
    return {at[0], at[1], at[2]};
  }

 private:
  int m_degree;
  std::vector<double> m_knots;
  std::vector<HyGePoint3d> m_points;
  std::vector<double> m_weights;
};
