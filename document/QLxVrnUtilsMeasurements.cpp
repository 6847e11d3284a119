// QLxVrnUtils: area, volume, box and centroid of parts and body nodes, and
// the curve length and point count of a part's sketches.
#include <stdexcept>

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

PYxMassPropState totalOf(const KNxNodes& nodes, int properties) {
  const PYxMassPropRequestor request(properties, 0.01, 0.01, false, 1.0, 1, 0.0, 1, 0.0, true, 1);
  PYxMassPropState total;
  for (const NHeRef<KNxNode>& node : nodes) {
    KYxBodyNode* bodyNode = QLxVrnUtils::GetKYxBodyNode(NHeRef<KNxBody>(node));
    if (bodyNode && bodyNode->HasSurrogateNode()) bodyNode = bodyNode->GetSurrogateNode();
    if (!bodyNode) continue;
    const PYxBODY modeler = bodyNode->GetModelerBody();
    if (!modeler) continue;
    PYxMassPropState one;
    if (one.Calculate(modeler, one.GetDensity(), request)) total += one;
  }
  return total;
}

// The part's solid bodies as a node list; false for a component that is no part.
bool solidBodies(const NHeRef<KNxComponent>& component, KNxNodes& nodes) {
  const NHeRef<KNxPart> part(component);
  if (!part.HasTarget()) return false;
  for (const NHeRef<KNxBody>& body : part->GetSolidBodies()) nodes.emplace_back(body);
  return true;
}

void setCorners(const HyGeBox3d& box, HyGePoint3d& maximum, HyGePoint3d& minimum) {
  if (box.minPoint().x > box.maxPoint().x) {
    maximum = minimum = HyGePoint3d();
    return;
  }
  maximum = box.maxPoint();
  minimum = box.minPoint();
}

// What a sketch contributes: its curve length and its point count.
struct SketchMeasure {
  double length = 0.0;
  std::uint64_t points = 0;
};

void measurePlanar(const KNxPlanarSketch& sketch, SketchMeasure& measure) {
  const double tol = HyGeContext::gTol.equalPoint;
  for (const NHeRef<KNxGeometry>& entry : sketch.GetGeometries()) {
    const auto* geometry = dynamic_cast<const KNxGeometry2*>(entry.GetTarget());
    if (!geometry || geometry->IsConstructionFlagUsed() || geometry->IsCenterlineFlagUsed()) continue;
    if (dynamic_cast<const KNxPoint2*>(geometry)) {
      ++measure.points;
    } else if (const auto* line = dynamic_cast<const KNxLine2*>(geometry)) {
      NHeRef<KNxPoint2> start = line->GetStartPoint(), end = line->GetEndPoint();
      if (start.HasTarget() && end.HasTarget()) measure.length += start->GetPosition().distanceTo(end->GetPosition());
    } else if (const auto* arc = dynamic_cast<const KNxArc2*>(geometry)) {
      HyGeCircArc2d curve({0, 0}, 0.0, {1, 0}, 0.0, 0.0);
      if (arc->GetArc(curve, false)) measure.length += curve.length(curve.startAng(), curve.endAng(), tol);
    } else if (const auto* ellipse = dynamic_cast<const KNxEllipticArc2*>(geometry)) {
      HyGeEllipArc2d curve({0, 0}, {1, 0}, 0.0, 0.0, 0.0, 0.0);
      if (ellipse->GetEllipArc(curve)) measure.length += curve.length(curve.startAng(), curve.endAng(), tol);
    } else if (const auto* spline = dynamic_cast<const KNxSpline2*>(geometry)) {
      HyGeNurbCurve2d curve(1, {}, {});
      if (spline->GetNurb(curve)) measure.length += curve.length(curve.startParam(), curve.endParam(), tol);
    }
  }
}

void measure3d(const KNxSketch3d& sketch, SketchMeasure& measure) {
  const double tol = HyGeContext::gTol.equalPoint;
  for (const NHeRef<KNxGeometry>& entry : sketch.GetGeometries()) {
    const auto* geometry = dynamic_cast<const KNxGeometry3*>(entry.GetTarget());
    if (!geometry || geometry->IsConstructionFlagUsed()) continue;
    if (dynamic_cast<const KNxPoint3*>(geometry)) {
      ++measure.points;
    } else if (const auto* line = dynamic_cast<const KNxLine3*>(geometry)) {
      const HyGeLineSeg3d segment = line->GetLine3(false);
      measure.length += segment.startPoint().distanceTo(segment.endPoint());
    } else if (const auto* circle = dynamic_cast<const KNxCircle3*>(geometry)) {
      const HyGeCircArc3d arc = circle->GetCircle3(false);
      measure.length += arc.length(arc.startAng(), arc.endAng(), tol);
    } else if (const auto* ellipse = dynamic_cast<const KNxEllipse3*>(geometry)) {
      const HyGeEllipArc3d arc = ellipse->GetEllipse3(false);
      measure.length += arc.length(arc.startAng(), arc.endAng(), tol);
    } else if (const auto* spline = dynamic_cast<const KNxSpline3*>(geometry)) {
      const HyGeNurbCurve3d curve = spline->GetSpline3(false);
      measure.length += curve.length(curve.startParam(), curve.endParam(), tol);
    }
  }
}

SketchMeasure measureSketches(KYxPartDoc* document) {
  SketchMeasure measure;
  JPxGroupNode* top = document ? document->GetActivePartNode() : nullptr;
  if (!top) return measure;
  for (const NHeRef<JPxSceneNode>& child : top->GetChildren()) {
    if (const auto* planar = dynamic_cast<const QWxSketchNode*>(child.GetTarget())) {
      if (NHeRef<KNxPlanarSketch> sketch = planar->GetSketch(); sketch.HasTarget()) measurePlanar(*sketch, measure);
    } else if (const auto* spatial = dynamic_cast<const V7xSketch3dNode*>(child.GetTarget())) {
      if (NHeRef<KNxSketch3d> sketch = spatial->GetSketch3d(); sketch.HasTarget()) measure3d(*sketch, measure);
    }
  }
  return measure;
}

}  // namespace

double QLxVrnUtils::GetArea(const KNxNodes& nodes) { return totalOf(nodes, kRequestArea).GetSurfaceArea(); }

double QLxVrnUtils::GetVolume(const KNxNodes& nodes) { return totalOf(nodes, kRequestVolume).GetVolume(); }

double QLxVrnUtils::GetArea(const NHeRef<KNxComponent>& component) {
  KNxNodes nodes;
  return solidBodies(component, nodes) ? GetArea(nodes) : 0.0;
}

double QLxVrnUtils::GetVolume(const NHeRef<KNxComponent>& component) {
  KNxNodes nodes;
  return solidBodies(component, nodes) ? GetVolume(nodes) : 0.0;
}

void QLxVrnUtils::GetBoundingBox(const NHeRef<KNxComponent>& component, HyGePoint3d& maximum, HyGePoint3d& minimum) {
  const NHeRef<KNxPart> part(component);
  if (part.HasTarget()) setCorners(part->GetBox(true, true, true, true), maximum, minimum);
}

void QLxVrnUtils::GetBoundingBox(const KNxNodes& nodes, HyGePoint3d& maximum, HyGePoint3d& minimum) {
  const NHeRef<KNxBody> body(nodes.at(0));
  if (body.HasTarget()) setCorners(pyx::get_entity_box(body->GetKernelBody()), maximum, minimum);
}

HyGePoint3d QLxVrnUtils::GetCentroid(const KNxNodes& nodes) {
  JLxPatternCentroidContext context(NHeRef<KNxComplexTemplate>(), nodes, true, HyGePlane(), 1);
  PatternUtil::ComputeCentroid(context);
  return context.GetCentroid();
}

HyGePoint3d QLxVrnUtils::GetCentroid(const NHeRef<KNxComponent>& component) {
  KNxNodes nodes;
  return solidBodies(component, nodes) ? GetCentroid(nodes) : HyGePoint3d();
}

double QLxVrnUtils::GetCurveLen(KYxPartDoc* document) { return measureSketches(document).length; }

double QLxVrnUtils::GetCurveLen(const KNxNodes& /*nodes*/) { return 0.0; }

std::uint64_t QLxVrnUtils::GetPointsCount(KYxPartDoc* document) { return measureSketches(document).points; }
