/*
 * Works out a body's area, volume and first moment by turning volume integrals into sums over its
 * faces. Calculate keeps the request, then bodyProperties adds up what planeFace and cylinderFace
 * return; a plane face is reduced once more, to integrals along its coedges. The share of a single
 * face depends on where the origin lies, so only the sum over a closed body with outward normals
 * is a true volume. The last request is shared by all states and guarded by a mutex.
 */
#include "platform/kernel/PYxMassPropState.h"

#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <numbers>
#include <string>
#include <vector>
#include <algorithm>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/KernelControls.h"

namespace {

const standin::detail::FailurePoint g_fails("PYxMassPropState::Calculate");
std::mutex g_mutex;
// Empty until the first Calculate and again after the hook below has run; touched only under
// g_mutex.
std::optional<PYxMassPropRequestor> g_lastRequest;
const standin::detail::ResetHook g_reset([] {
  std::lock_guard lock(g_mutex);
  g_lastRequest.reset();
});

constexpr double kTurn = 2 * std::numbers::pi;
// Gauss-Legendre nodes and weights on [-1, 1], exact for polynomials of degree 7.
constexpr std::array<double, 4> kNodes = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563,
                                          0.8611363115940526};
constexpr std::array<double, 4> kWeights = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461,
                                            0.3478548451374538};

double component(const HyGeVector3d& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
double component(const HyGePoint3d& p, int i) { return i == 0 ? p.x : (i == 1 ? p.y : p.z); }

struct Properties {
  double area = 0.0;
  double volume = 0.0;
  HyGeVector3d moment;
};

// Boundary integrals of a plane region in its frame (u along x, v along y):
// the region's area and its first and second moments in u and v, by Green's
// theorem over loops that run counter-clockwise.
struct PlaneMoments {
  double a = 0, su = 0, sv = 0, suu = 0, suv = 0, svv = 0;

  // Adds one quadrature sample, with (du, dv) the step along the boundary. For the unit square
  // from (0, 0) to (1, 1) only the side u = 1 adds to su and suu, giving 0.5 and 1/3.
  void add(double u, double v, double du, double dv, double w) {
    a += w * 0.5 * (u * dv - v * du);
    su += w * 0.5 * u * u * dv;
    sv -= w * 0.5 * v * v * du;
    suu += w * u * u * u / 3.0 * dv;
    svv -= w * v * v * v / 3.0 * du;
    suv += w * 0.5 * u * u * v * dv;
  }
};

// Calls sample(point, tangent * weight) at quadrature points along the
// coedge, in its sense, so that a sum of f(point) . tangent integrates f along it.
template <class Sample>
void alongCoedge(const COEDGE& coedge, Sample sample) {
  const EDGE* edge = coedge.edge;
  if (!edge) return;
  const pyx::CURVE& curve = edge->curve;
  auto piece = [&](double from, double to, auto tangentAt, auto pointAt) {
    const double half = (to - from) / 2, mid = (from + to) / 2;
    for (std::size_t k = 0; k < kNodes.size(); ++k) {
      const double t = mid + half * kNodes[k];
      sample(pointAt(t), tangentAt(t) * (half * kWeights[k]));
    }
  };
  // A reversed coedge swaps the limits, so half turns negative in piece and flips every tangent;
  // no other sign handling is needed.
  const double from = coedge.reversed ? edge->end : edge->start;
  const double to = coedge.reversed ? edge->start : edge->end;
  switch (curve.kind) {
    case pyx::CurveKind::kLine:
      piece(from, to, [&](double) { return curve.direction; }, [&](double t) { return curve.Eval(t); });
      return;
    case pyx::CurveKind::kCircle: {
      const HyGeVector3d x = curve.xAxis, y = curve.direction.crossProduct(curve.xAxis);
      auto tangent = [&](double t) { return (y * std::cos(t) - x * std::sin(t)) * curve.radius; };
      constexpr int kPieces = 32;
      // Sines and cosines are not polynomials, so four nodes are accurate only over a short arc: a
      // full turn is cut into 32 pieces of 11.25 degrees.
      for (int i = 0; i < kPieces; ++i)
        piece(from + (to - from) * i / kPieces, from + (to - from) * (i + 1) / kPieces, tangent,
              [&](double t) { return curve.Eval(t); });
      return;
    }
    case pyx::CurveKind::kOther: {
      const double low = std::min(from, to), high = std::max(from, to);
      // Each whole parameter step is one straight segment, clipped to the edge's range: 0.5 to 2
      // gives the pieces 0.5 to 1 and 1 to 2. Writing i + 1 < size keeps an empty point list from
      // wrapping below zero.
      for (std::size_t i = 0; i + 1 < curve.points.size(); ++i) {
        const double a = std::max(low, static_cast<double>(i)), b = std::min(high, static_cast<double>(i + 1));
        if (b <= a) continue;
        const HyGeVector3d slope = (curve.Eval(b) - curve.Eval(a)) * (1.0 / (b - a));
        auto tangent = [&](double) { return slope; };
        auto point = [&](double t) { return curve.Eval(t); };
        // Segments are visited in rising order even when the coedge runs down; the sum depends on
        // each piece's direction, not on their order.
        if (from <= to) {
          piece(a, b, tangent, point);
        } else {
          piece(b, a, tangent, point);
        }
      }
      return;
    }
  }
}

Properties planeFace(const FACE& face) {
  const pyx::SURFACE& s = face.surface;
  const HyGeVector3d n = face.reversed ? s.axis * -1.0 : s.axis;
  // Building y from the turned normal keeps the frame right-handed, so a loop running
  // counter-clockwise about n gives a positive area for a reversed face too.
  const HyGeVector3d x = s.xAxis, y = n.crossProduct(x);
  PlaneMoments m;
  for (const LOOP* loop : face.loops)
    for (const COEDGE* coedge : loop->Coedges())
      alongCoedge(*coedge, [&](const HyGePoint3d& p, const HyGeVector3d& dt) {
        const HyGeVector3d local = p - s.origin;
        m.add(local.dotProduct(x), local.dotProduct(y), dt.dotProduct(x), dt.dotProduct(y), 1.0);
      });
  Properties out;
  out.area = m.a;
  // The product of position and normal is constant over a plane, so the flux is that constant
  // times the area. For a cube from 0 to 2 the three faces through the origin give 0 and the
  // others 2 * 4 / 3 each, 8 in all.
  out.volume = s.origin.asVector().dotProduct(n) * m.a / 3.0;
  // The first moment of the volume: half the flux of x_i^2 e_i through the face.
  double moment[3];
  // On the plane a coordinate is o + xi * u + yi * v; its square, integrated over the region,
  // expands into the moments collected in m.
  for (int i = 0; i < 3; ++i) {
    const double o = component(s.origin, i), xi = component(x, i), yi = component(y, i);
    moment[i] = 0.5 * component(n, i) *
                (o * o * m.a + 2 * o * (xi * m.su + yi * m.sv) + xi * xi * m.suu + 2 * xi * yi * m.suv +
                 yi * yi * m.svv);
  }
  out.moment = {moment[0], moment[1], moment[2]};
  return out;
}

// A cylinder face between two full circles: its heights along the axis; false
// for any other boundary.
bool cylinderSpan(const FACE& face, double& low, double& high) {
  std::vector<double> heights;
  for (const LOOP* loop : face.loops)
    for (const COEDGE* coedge : loop->Coedges()) {
      const EDGE* edge = coedge->edge;
      // A seam line or a partial arc ends the test at once; the 1e-9 leaves room for rounding in a
      // full turn.
      if (!edge || edge->curve.kind != pyx::CurveKind::kCircle || edge->end - edge->start < kTurn - 1e-9) return false;
      heights.push_back((edge->curve.origin - face.surface.origin).dotProduct(face.surface.axis));
    }
  if (heights.size() != 2) return false;
  low = std::min(heights[0], heights[1]);
  high = std::max(heights[0], heights[1]);
  return true;
}

Properties cylinderFace(const FACE& face) {
  Properties out;
  double low = 0, high = 0;
  if (!cylinderSpan(face, low, high)) return out;
  const pyx::SURFACE& s = face.surface;
  const double r = s.radius, sense = face.reversed ? -1.0 : 1.0;
  const HyGeVector3d x = s.xAxis, y = s.yAxis();
  out.area = kTurn * r * (high - low);
  // Uniform steps around (exact for the low trigonometric degrees here) times
  // Gauss-Legendre along the axis.
  constexpr int kSteps = 16;
  const double half = (high - low) / 2, mid = (high + low) / 2;
  double flux = 0.0, moment[3] = {0, 0, 0};
  for (int i = 0; i < kSteps; ++i) {
    const double theta = kTurn * i / kSteps;
    const HyGeVector3d n = (x * std::cos(theta) + y * std::sin(theta)) * sense;
    for (std::size_t k = 0; k < kNodes.size(); ++k) {
      const double h = mid + half * kNodes[k];
      // The weights add up to the face's area. With r = 1, heights 0 to 2 and an axis through the
      // origin, the flux is 4 pi and the volume share 4 pi / 3; the end disc at height 2 brings
      // the missing 2 pi / 3 of the cylinder's 2 pi.
      const double w = (kTurn / kSteps) * half * kWeights[k] * r;
      // n already carries sense, so multiplying by it again cancels the sign: the point stays at
      // radius r on the same side, and only the normal in the flux is turned.
      const HyGePoint3d p = s.origin + s.axis * h + n * (r * sense);
      flux += w * p.asVector().dotProduct(n);
      for (int c = 0; c < 3; ++c) moment[c] += w * 0.5 * component(p, c) * component(p, c) * component(n, c);
    }
  }
  out.volume = flux / 3.0;
  out.moment = {moment[0], moment[1], moment[2]};
  return out;
}

Properties bodyProperties(const BODY& body) {
  Properties total;
  for (const LUMP* lump : body.lumps)
    for (const SHELL* shell : lump->shells)
      for (const FACE* face : shell->faces) {
        Properties p;
        if (face->surface.kind == pyx::SurfaceKind::kPlane) p = planeFace(*face);
        if (face->surface.kind == pyx::SurfaceKind::kCylinder) p = cylinderFace(*face);
        total.area += p.area;
        total.volume += p.volume;
        total.moment = total.moment + p.moment;
      }
  return total;
}

}  // namespace

bool PYxMassPropState::Calculate(const PYxBODY& body, double density, const PYxMassPropRequestor& request) {
  standin::detail::Record("PYxMassPropState::Calculate " + std::to_string(PYxEntityTag(body)) + " " +
                          std::to_string(request.GetProperties()));
  {
    // Stored before the checks, so a failing call leaves its request too; the lock is released
    // before the calculation starts.
    std::lock_guard lock(g_mutex);
    g_lastRequest = request;
  }
  if (standin::detail::ShouldFail("PYxMassPropState::Calculate") || !body) return false;
  const Properties p = bodyProperties(*body);
  // The density is only stored: area, volume and moment are not scaled by it.
  m_density = density;
  m_area = p.area;
  m_volume = p.volume;
  m_moment = p.moment;
  return true;
}

// The left side keeps its own density. A volume of 2 centred at x = 1 plus one of 6 centred at x =
// 5 gives moment 32 and volume 8, so the centroid moves to x = 4.
PYxMassPropState& PYxMassPropState::operator+=(const PYxMassPropState& other) {
  m_area += other.m_area;
  m_volume += other.m_volume;
  m_moment = m_moment + other.m_moment;
  return *this;
}

HyGePoint3d PYxMassPropState::GetCentroid() const {
  if (m_volume == 0.0) return HyGePoint3d();
  return HyGePoint3d::fromVector(m_moment * (1.0 / m_volume));
}

std::optional<PYxMassPropRequestor> standin::LastMassPropRequest() {
  std::lock_guard lock(g_mutex);
  return g_lastRequest;
}
