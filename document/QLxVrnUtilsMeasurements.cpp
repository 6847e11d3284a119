// QLxVrnUtils: area, volume, box and centroid of parts and body nodes, and
// the curve length and point count of a part's sketches.
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/hyge/HyGeBox3d.h"
#include "platform/hyge/HyGeCircArc2d.h"
#include "platform/hyge/HyGeEllipArc2d.h"
#include "platform/hyge/HyGeNurbCurve2d.h"
#include "platform/hyge/HyGePlane.h"
#include "platform/jl/JLxPatternCentroidContext.h"
#include "platform/jl/PatternUtil.h"
#include "platform/jp/JPxGroupNode.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/kernel/PYxEntityBox.h"
#include "platform/kernel/PYxMassPropState.h"
#include "platform/kn/KNxArc2.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxCircle3.h"
#include "platform/kn/KNxEllipse3.h"
#include "platform/kn/KNxEllipticArc2.h"
#include "platform/kn/KNxLine2.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxPart.h"
#include "platform/kn/KNxPlanarSketch.h"
#include "platform/kn/KNxPoint2.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/kn/KNxSpline2.h"
#include "platform/kn/KNxSpline3.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// The host's requested-property codes.
constexpr int kRequestVolume = 1;
constexpr int kRequestArea = 32;

// Sums the mass properties of the nodes, computing only what the property code requests. A caller
// must therefore read back the quantity it asked for. Nodes without a body node or modeler body
// add nothing.
PYxMassPropState totalOf(const KNxNodes& nodes, int properties) {
  const PYxMassPropRequestor request(properties, 0.01, 0.01, false, 1.0, 1, 0.0, 1, 0.0, true, 1);
  PYxMassPropState total;
  for (const NHeRef<KNxNode>& node : nodes) {
    KYxBodyNode* bodyNode = QLxVrnUtils::GetKYxBodyNode(NHeRef<KNxBody>(node));
    // The surrogate replaces the node before the null test, because the surrogate itself is what
    // must be measured and checked.
    if (bodyNode && bodyNode->HasSurrogateNode()) bodyNode = bodyNode->GetSurrogateNode();
    if (!bodyNode) continue;
    const PYxBODY modeler = bodyNode->GetModelerBody();
    if (!modeler) continue;
    PYxMassPropState one;
    // A failed calculation is left out of the sum, so the total covers just the bodies that could
    // be computed.
    if (one.Calculate(modeler, one.GetDensity(), request)) total += one;
  }
  return total;
}

// The part's solid bodies as a node list; false for a component that is no part.
bool solidBodies(const NHeRef<KNxComponent>& component, KNxNodes& nodes) {
  const NHeRef<KNxPart> part(component);
  if (!part.HasTarget()) return false;
  // A part without solid bodies still gives true, with nothing appended to the list.
  for (const NHeRef<KNxBody>& body : part->GetSolidBodies()) nodes.emplace_back(body);
  return true;
}

// Splits a box into its corners, maximum first, which is the reverse of the usual order and easy
// to swap at a call.
void setCorners(const HyGeBox3d& box, HyGePoint3d& maximum, HyGePoint3d& minimum) {
  // A minimum above the maximum marks an empty box, and x alone is tested for it. Both corners
  // then become default points instead of inverted bounds.
  if (box.minPoint().x > box.maxPoint().x) {
    maximum = minimum = HyGePoint3d();
    return;
  }
  maximum = box.maxPoint();
  minimum = box.minPoint();
}

// What a sketch contributes: its curve length and its point count.
struct SketchMeasure {
  // Both totals run on across all sketches of a walk, so the measuring functions add to them and
  // never reset them.
  double length = 0.0;
  std::uint64_t points = 0;
};

// The kinds of geometry a sketch's measure tells apart, in the order they
// are tested; Other for any other geometry of the sketch's dimension, None
// for an object of the other dimension.
enum class Kind { None, Other, Point, Line, Arc, Ellipse, Spline };

// The kind of each class met in a walk, worked out once by dynamic_cast from
// the first object of that class, so that each further object of it costs one
// comparison of its type_info instead of a chain of casts. Objects of one type
// share one kind, so a cache entry is never wrong; a class not yet cached (or
// past the cache's slots) is simply classified again.
template <class Classify>
class KindCache {
 public:
  explicit KindCache(Classify classify) : m_classify(classify) {}
  // The object must not be null, since typeid on a dereferenced null pointer throws. Both callers
  // test HasTarget first.
  Kind Of(const KNxGeometry* object) {
    // Addresses are compared, not type_info values. Should one type have two addresses, it merely
    // takes two slots with the same kind.
    const std::type_info* type = &typeid(*object);
    for (std::size_t i = 0; i < m_size; ++i)
      if (m_types[i] == type) return m_kinds[i];
    const Kind kind = m_classify(object);
    // With all 8 slots taken, a ninth class is classified by casts on every meeting, which is
    // slower but gives the same answer.
    if (m_size < kSlots) {
      m_types[m_size] = type;
      m_kinds[m_size++] = kind;
    }
    return kind;
  }

 private:
  static constexpr std::size_t kSlots = 8;
  Classify m_classify;
  // Parallel to m_kinds: slot i holds a class and its kind, and only the first m_size slots are
  // filled.
  const std::type_info* m_types[kSlots] = {};
  Kind m_kinds[kSlots] = {};
  std::size_t m_size = 0;
};

// The base cast comes first so that geometry of the other dimension ends as None, while an
// unlisted planar class ends as Other. The callers skip the first and only filter the second.
Kind planarKind(const KNxGeometry* object) {
  const auto* geometry = dynamic_cast<const KNxGeometry2*>(object);
  if (!geometry) return Kind::None;
  if (dynamic_cast<const KNxPoint2*>(geometry)) return Kind::Point;
  if (dynamic_cast<const KNxLine2*>(geometry)) return Kind::Line;
  if (dynamic_cast<const KNxArc2*>(geometry)) return Kind::Arc;
  if (dynamic_cast<const KNxEllipticArc2*>(geometry)) return Kind::Ellipse;
  if (dynamic_cast<const KNxSpline2*>(geometry)) return Kind::Spline;
  return Kind::Other;
}

// The three-dimensional counterpart of planarKind; full circles and arcs both arrive as KNxCircle3
// and count as Arc.
Kind spatialKind(const KNxGeometry* object) {
  const auto* geometry = dynamic_cast<const KNxGeometry3*>(object);
  if (!geometry) return Kind::None;
  if (dynamic_cast<const KNxPoint3*>(geometry)) return Kind::Point;
  if (dynamic_cast<const KNxLine3*>(geometry)) return Kind::Line;
  if (dynamic_cast<const KNxCircle3*>(geometry)) return Kind::Arc;
  if (dynamic_cast<const KNxEllipse3*>(geometry)) return Kind::Ellipse;
  if (dynamic_cast<const KNxSpline3*>(geometry)) return Kind::Spline;
  return Kind::Other;
}

// The object as the class its kind names; the kind was found by dynamic_cast
// for its class, and no class here derives virtually.
template <class T>
const T* as(const NHeRef<KNxGeometry>& entry) {
  // Unchecked at run time, so T must be the class tested for the entry's kind in planarKind or
  // spatialKind. A mismatch is undefined behaviour.
  return static_cast<const T*>(entry.GetTarget());
}

// Gives the base-class view needed for the flag tests. The switch must pair kinds and classes
// exactly as planarKind does; a new kind needs a case in both.
const KNxGeometry2* planarGeometry(const NHeRef<KNxGeometry>& entry, Kind kind) {
  switch (kind) {
    case Kind::Point: return as<KNxPoint2>(entry);
    case Kind::Line: return as<KNxLine2>(entry);
    case Kind::Arc: return as<KNxArc2>(entry);
    case Kind::Ellipse: return as<KNxEllipticArc2>(entry);
    case Kind::Spline: return as<KNxSpline2>(entry);
    // Other names no concrete class, so the base has to be found by a real cast.
    case Kind::Other: return dynamic_cast<const KNxGeometry2*>(entry.GetTarget());
    case Kind::None: break;
  }
  return nullptr;
}

// Must pair kinds and classes as spatialKind does. None, which also stands for an empty entry,
// gives null.
const KNxGeometry3* spatialGeometry(const NHeRef<KNxGeometry>& entry, Kind kind) {
  switch (kind) {
    case Kind::Point: return as<KNxPoint3>(entry);
    case Kind::Line: return as<KNxLine3>(entry);
    case Kind::Arc: return as<KNxCircle3>(entry);
    case Kind::Ellipse: return as<KNxEllipse3>(entry);
    case Kind::Spline: return as<KNxSpline3>(entry);
    case Kind::Other: return dynamic_cast<const KNxGeometry3*>(entry.GetTarget());
    case Kind::None: break;
  }
  return nullptr;
}

// Adds one sketch to the measure: points are counted, the five known kinds aside from points add
// length, and Other adds nothing.
void measurePlanar(const KNxPlanarSketch& sketch, SketchMeasure& measure) {
  const double tol = HyGeContext::gTol.equalPoint;
  // The cache lives for one sketch, so the first object of each class is classified anew in every
  // sketch.
  KindCache kinds(planarKind);
  for (const NHeRef<KNxGeometry>& entry : sketch.GetGeometries()) {
    const Kind kind = entry.HasTarget() ? kinds.Of(entry.GetTarget()) : Kind::None;
    const KNxGeometry2* geometry = planarGeometry(entry, kind);
    // Construction geometry and centerlines are left out of both totals, flagged points included.
    if (!geometry || geometry->IsConstructionFlagUsed() || geometry->IsCenterlineFlagUsed()) continue;
    if (kind == Kind::Point) {
      ++measure.points;
    } else if (kind == Kind::Line) {
      // The start and end points are the first two uses, read in place: a copy
      // of each reference would write to its point's lifeline.
      const std::vector<NHeRef<KNxPoint2>>& uses = as<KNxLine2>(entry)->GetUses();
      // A line with a missing end adds nothing. One from (0, 0) to (3, 4) adds 5.
      if (uses.size() > 1 && uses[0].HasTarget() && uses[1].HasTarget())
        measure.length += uses[0]->GetPosition().distanceTo(uses[1]->GetPosition());
    } else if (kind == Kind::Arc) {
      // The initial values are placeholders that GetArc overwrites. The length is read only when
      // it reports success.
      HyGeCircArc2d curve({0, 0}, 0.0, {1, 0}, 0.0, 0.0);
      // Measuring between the arc's own angles gives the drawn portion: radius 2 over a quarter
      // turn adds about 3.14, not the full 12.57.
      if (as<KNxArc2>(entry)->GetArc(curve, false)) measure.length += curve.length(curve.startAng(), curve.endAng(), tol);
    } else if (kind == Kind::Ellipse) {
      HyGeEllipArc2d curve({0, 0}, {1, 0}, 0.0, 0.0, 0.0, 0.0);
      if (as<KNxEllipticArc2>(entry)->GetEllipArc(curve))
        measure.length += curve.length(curve.startAng(), curve.endAng(), tol);
    } else if (kind == Kind::Spline) {
      // An empty curve for GetNurb to fill; its parameter range is not asked for unless that
      // succeeds.
      HyGeNurbCurve2d curve(1, {}, {});
      if (as<KNxSpline2>(entry)->GetNurb(curve)) measure.length += curve.length(curve.startParam(), curve.endParam(), tol);
    }
  }
}

// Works like measurePlanar, with two differences: there is no centerline test, and the getters
// return the curve directly, so there is no success flag to check.
void measure3d(const KNxSketch3d& sketch, SketchMeasure& measure) {
  const double tol = HyGeContext::gTol.equalPoint;
  KindCache kinds(spatialKind);
  for (const NHeRef<KNxGeometry>& entry : sketch.GetGeometries()) {
    const Kind kind = entry.HasTarget() ? kinds.Of(entry.GetTarget()) : Kind::None;
    const KNxGeometry3* geometry = spatialGeometry(entry, kind);
    if (!geometry || geometry->IsConstructionFlagUsed()) continue;
    if (kind == Kind::Point) {
      ++measure.points;
    } else if (kind == Kind::Line) {
      const HyGeLineSeg3d segment = as<KNxLine3>(entry)->GetLine3(false);
      measure.length += segment.startPoint().distanceTo(segment.endPoint());
    } else if (kind == Kind::Arc) {
      const HyGeCircArc3d arc = as<KNxCircle3>(entry)->GetCircle3(false);
      measure.length += arc.length(arc.startAng(), arc.endAng(), tol);
    } else if (kind == Kind::Ellipse) {
      const HyGeEllipArc3d arc = as<KNxEllipse3>(entry)->GetEllipse3(false);
      measure.length += arc.length(arc.startAng(), arc.endAng(), tol);
    } else if (kind == Kind::Spline) {
      // The length runs over the curve's whole parameter range, from start to end.
      const HyGeNurbCurve3d curve = as<KNxSpline3>(entry)->GetSpline3(false);
      measure.length += curve.length(curve.startParam(), curve.endParam(), tol);
    }
  }
}

// Visits the direct children of the active part node, without descending further. A null document
// or missing node gives zero for both totals.
SketchMeasure measureSketches(KYxPartDoc* document) {
  SketchMeasure measure;
  JPxGroupNode* top = document ? document->GetActivePartNode() : nullptr;
  if (!top) return measure;
  for (const NHeRef<JPxSceneNode>& child : top->GetChildren()) {
    // A child is either a planar or a 3D sketch node; other children, and nodes without a sketch,
    // are passed over.
    if (const auto* planar = dynamic_cast<const QWxSketchNode*>(child.GetTarget())) {
      if (NHeRef<KNxPlanarSketch> sketch = planar->GetSketch(); sketch.HasTarget()) measurePlanar(*sketch, measure);
    } else if (const auto* spatial = dynamic_cast<const V7xSketch3dNode*>(child.GetTarget())) {
      if (NHeRef<KNxSketch3d> sketch = spatial->GetSketch3d(); sketch.HasTarget()) measure3d(*sketch, measure);
    }
  }
  return measure;
}

}  // namespace

// The code requested and the quantity read must match, as the state is calculated for that one
// property.
double QLxVrnUtils::GetArea(const KNxNodes& nodes) { return totalOf(nodes, kRequestArea).GetSurfaceArea(); }

double QLxVrnUtils::GetVolume(const KNxNodes& nodes) { return totalOf(nodes, kRequestVolume).GetVolume(); }

// A component that is not a part gives 0.0, the same value as a part with no area.
double QLxVrnUtils::GetArea(const NHeRef<KNxComponent>& component) {
  KNxNodes nodes;
  return solidBodies(component, nodes) ? GetArea(nodes) : 0.0;
}

double QLxVrnUtils::GetVolume(const NHeRef<KNxComponent>& component) {
  KNxNodes nodes;
  return solidBodies(component, nodes) ? GetVolume(nodes) : 0.0;
}

// The corners stay as the caller set them when the component is not a part.
void QLxVrnUtils::GetBoundingBox(const NHeRef<KNxComponent>& component, HyGePoint3d& maximum, HyGePoint3d& minimum) {
  const NHeRef<KNxPart> part(component);
  if (part.HasTarget()) setCorners(part->GetBox(true, true, true, true), maximum, minimum);
}

// Measures the first node only, from its kernel body. An empty list throws std::out_of_range
// through at(), and a first node that is no body leaves the corners unchanged.
void QLxVrnUtils::GetBoundingBox(const KNxNodes& nodes, HyGePoint3d& maximum, HyGePoint3d& minimum) {
  const NHeRef<KNxBody> body(nodes.at(0));
  if (body.HasTarget()) setCorners(pyx::get_entity_box(body->GetKernelBody()), maximum, minimum);
}

HyGePoint3d QLxVrnUtils::GetCentroid(const KNxNodes& nodes) {
  JLxPatternCentroidContext context(NHeRef<KNxComplexTemplate>(), nodes, true, HyGePlane(), 1);
  // The context carries both input and output, so this must run before the centroid is read from
  // it.
  PatternUtil::ComputeCentroid(context);
  return context.GetCentroid();
}

// Uses the part's solid bodies; a component that is not a part gives a default point.
HyGePoint3d QLxVrnUtils::GetCentroid(const NHeRef<KNxComponent>& component) {
  KNxNodes nodes;
  return solidBodies(component, nodes) ? GetCentroid(nodes) : HyGePoint3d();
}

double QLxVrnUtils::GetCurveLen(KYxPartDoc* document) { return measureSketches(document).length; }

double QLxVrnUtils::GetCurveLen(const KNxNodes& /*nodes*/) { return 0.0; }

// Repeats the whole walk, curve lengths included, so asking for length and count costs two walks.
std::uint64_t QLxVrnUtils::GetPointsCount(KYxPartDoc* document) { return measureSketches(document).points; }
