#pragma once
// A 3D NURBS curve: degree, knot vector, control points and weights (empty
// weights: a non-rational curve). The library only carries it; nothing here
// evaluates it.
#include <utility>
#include <vector>

#include "platform/hyge/HyGeCurve3d.h"
#include "platform/hyge/HyGeVector3d.h"

class HyGeNurbCurve3d : public HyGeCurve3d {
 public:
  HyGeNurbCurve3d(int degree, std::vector<double> knots, std::vector<HyGePoint3d> controlPoints,
                  std::vector<double> weights = {})
      : m_degree(degree), m_knots(std::move(knots)), m_points(std::move(controlPoints)), m_weights(std::move(weights)) {}

  int degree() const { return m_degree; }
  const std::vector<double>& knots() const { return m_knots; }
  const std::vector<HyGePoint3d>& controlPoints() const { return m_points; }
  const std::vector<double>& weights() const { return m_weights; }

 private:
  int m_degree;
  std::vector<double> m_knots;
  std::vector<HyGePoint3d> m_points;
  std::vector<double> m_weights;
};
