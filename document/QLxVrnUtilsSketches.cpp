// QLxVrnUtils: 3D sketches imported into a part from curves and points, and
// the gathered helper wires taken into a sketch.
#include "document/QLxVrnUtils.h"

#include "platform/gv/GVxIncludeWireBodiesReq.h"
#include "platform/gv/GVxNewSketch3dReq.h"
#include "platform/gv/Import3DPointsReq.h"
#include "platform/hv/HVxLinePropertiesRequest.h"
#include "platform/hv/HVxRenameDesignNodeRequest.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/jp/JPxDataUtil.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxCircle3.h"
#include "platform/kn/KNxCoincident3.h"
#include "platform/kn/KNxConcentric3.h"
#include "platform/kn/KNxEllipse3.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxGeometries.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/kn/KNxSketch3d.h"
#include "platform/kn/KNxSpline3.h"
#include "platform/kn/KNxTranslatorCreateIFOHelper.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"
#include "platform/zox/ZOxResultMessageParent.h"

namespace {

// The geometry flag and object flag of the one point that closes a closed spline.
constexpr std::uint32_t kClosingPointGeomFlag = 0x40;
constexpr std::uint32_t kClosingPointObjectFlag = 0x10000;

// The scene node is looked up by the sketch's tag. A sketch without one is passed over, so callers
// need not check for a node first.
void updateSketchNode(const NHeRef<KNxSketch3d>& sketch) {
  if (JPxSceneNode* node = JPxDataUtil::GetSceneTagMap()->GetScene(NHeRef<NHeIDed>(sketch), kJPxSketch3dTag))
    node->Update(0, 6);
}

// A new sketch in the part, or empty when the request fails or makes none.
NHeRef<KNxSketch3d> newSketch(KYxPartDoc* document, const NHeRef<KNxPart>& part) {
  SmartPtr<GVxNewSketch3dReq> request(new GVxNewSketch3dReq(part));
  if (request->Execute(document).IsError()) return {};
  return request->GetSketch();
}

// Runs once the geometry exists, because a single request takes the whole list. Null properties or
// an empty list send no request, and the request's result is not examined, so a refusal goes
// unreported.
void applyLineProperties(KYxPartDoc* document, const KNxGeometries& made, HVxLinePropertiesData* lineProperties) {
  if (!lineProperties || made.empty()) return;
  SmartPtr<HVxLinePropertiesRequest> request(new HVxLinePropertiesRequest(made, lineProperties, 0));
  request->Execute(document);
}

// Makes the geometry of the curves in the sketch's fragment and segment; each
// object made is added to the sketch and listed, in creation order.
class SketchBuilder {
 public:
  // Fragment and segment are read from the sketch once, here, so the sketch must have a target
  // before a builder is made. AddCurvesIntoSketch and AddPointIntoSketch check that, and the
  // fragment, first.
  explicit SketchBuilder(const NHeRef<KNxSketch3d>& sketch)
      : m_sketch(sketch), m_fragment(sketch->GetFragment()), m_segment(sketch->GetSegment()) {}

  const KNxGeometries& Made() const { return m_made; }

  // Goes through Keep, so a point made as the end or centre of a curve also enters the sketch and
  // Made(). A failed creation gives an empty reference.
  NHeRef<KNxPoint3> Point(const HyGePoint3d& at) {
    return Keep(KNxPoint3::Create(m_segment, m_fragment, m_sketch, at));
  }

  // Picks the geometry by curve kind; a curve of a kind not tested here adds nothing and is not
  // reported. End points are made before the curve that needs them, so an open circular arc is
  // listed as start, end, arc, centre.
  void Add(const HyGeCurve3d& curve) {
    if (curve.isKindOf(HyGe::kLineSeg3d)) {
      NHeRef<KNxPoint3> start = Point(curve.startPoint());
      NHeRef<KNxPoint3> end = Point(curve.endPoint());
      Ends(Keep(KNxLine3::Create(m_segment, m_fragment, start, end, m_sketch)), start, end);
    } else if (curve.isKindOf(HyGe::kCircArc3d)) {
      // isKindOf has already settled the kind. A reference cast has no null result: a mismatch
      // would throw std::bad_cast.
      const auto& arc = dynamic_cast<const HyGeCircArc3d&>(curve);
      NHeRef<KNxCircle3> circle;
      // An arc closed within gTol is a full circle and is created without end points, so Ends is
      // called just for the open form.
      if (!arc.isClosed(HyGeContext::gTol)) {
        NHeRef<KNxPoint3> start = Point(arc.startPoint());
        NHeRef<KNxPoint3> end = Point(arc.endPoint());
        circle = Keep(KNxCircle3::Create(m_segment, m_fragment, arc, start, end, m_sketch, nullptr));
        Ends(NHeRef<KNxCurve3>(circle), start, end);
      } else {
        circle = Keep(KNxCircle3::Create(m_segment, m_fragment, arc, m_sketch, nullptr));
      }
      // Both forms of circle get a centre point. The link is made in both directions, the point
      // recording its use and the circle its centre, and needs both objects to exist; the
      // concentric constraint then ties them in the sketch.
      NHeRef<KNxPoint3> center = Point(arc.center());
      if (circle.HasTarget() && center.HasTarget()) {
        center->AddCenterUse(NHeRef<KNxGeometry3>(circle));
        circle->SetCenter(center);
        QLxVrnUtils::AddSketch3dPointConstraints(center, NHeRef<KNxCurve3>(circle), true);
      }
    } else if (curve.isKindOf(HyGe::kEllipArc3d)) {
      const auto& arc = dynamic_cast<const HyGeEllipArc3d&>(curve);
      // Same split between open and closed as for circles, but no centre point is made for an
      // ellipse.
      if (!arc.isClosed(HyGeContext::gTol)) {
        NHeRef<KNxPoint3> start = Point(arc.startPoint());
        NHeRef<KNxPoint3> end = Point(arc.endPoint());
        NHeRef<KNxCurve3> ellipse(Keep(KNxEllipse3::Create(m_segment, m_fragment, arc, start, end, m_sketch, nullptr)));
        Ends(ellipse, start, end);
      } else {
        Keep(KNxEllipse3::Create(m_segment, m_fragment, arc, m_sketch, nullptr));
      }
    } else if (curve.isKindOf(HyGe::kNurbCurve3d)) {
      const auto& spline = dynamic_cast<const HyGeNurbCurve3d&>(curve);
      NHeRef<KNxPoint3> start = Point(spline.startPoint());
      // A closed spline has one point for both ends: end begins as a second reference to start and
      // is replaced just for an open curve. A closed spline therefore lists two objects, an open
      // one three.
      NHeRef<KNxPoint3> end = start;
      if (!spline.isClosed(HyGeContext::gTol)) {
        end = Point(spline.endPoint());
      } else if (start.HasTarget()) {
        start->SetGeomFlag(kClosingPointGeomFlag);
        start->SetFlag(kClosingPointObjectFlag);
      }
      Keep(KNxSpline3::Create(m_segment, m_fragment, spline, start, end, m_sketch, nullptr));
    }
  }

 private:
  template <class T>
  NHeRef<T> Keep(T* made) {
    // A null creation result is neither added to the sketch nor listed; the caller gets an empty
    // reference to test with HasTarget.
    if (!made) return {};
    NHeRef<KNxGeometry> geometry(made);
    m_sketch->AddGeometry(geometry);
    m_made.push_back(geometry);
    return NHeRef<T>(made);
  }

  // The curve and its two end points record each other, and each point is
  // tied to the curve.
  static void Ends(const NHeRef<KNxCurve3>& curve, const NHeRef<KNxPoint3>& start, const NHeRef<KNxPoint3>& end) {
    // Without a curve there is nothing to link; points already made by Point stay in the sketch.
    if (!curve.HasTarget()) return;
    for (const NHeRef<KNxPoint3>& point : {start, end}) {
      curve->AddUse(point);
      point->AddUse(NHeRef<KNxGeometry3>(curve));
    }
    // False asks for coincidence, as the ends lie on the curve. The centre of a circle, handled in
    // Add, asks for concentricity instead.
    QLxVrnUtils::AddSketch3dPointConstraints(start, curve, false);
    QLxVrnUtils::AddSketch3dPointConstraints(end, curve, false);
  }

  NHeRef<KNxSketch3d> m_sketch;
  NHeRef<KNxFragment> m_fragment;
  NHeSegment* m_segment;
  KNxGeometries m_made;
};

}  // namespace

// The checks come before newSketch, so a null document, an empty list or a missing part leaves no
// empty sketch behind. The scene node is updated after the curves are in, and registration with
// the helper comes last, when asked for.
void QLxVrnUtils::AddCurvesIntoPart(KYxPartDoc*& document, const std::vector<HyGeCurve3d*>& curves,
                                    bool registerSketch) {
  if (!document || curves.empty()) return;
  NHeRef<KNxPart> part = document->GetPart();
  if (!part.HasTarget()) return;
  NHeRef<KNxSketch3d> sketch = newSketch(document, part);
  if (!sketch.HasTarget()) return;
  AddCurvesIntoSketch(document, curves, sketch, nullptr);
  updateSketchNode(sketch);
  if (registerSketch) GetCreateIFOHelper()->AddSketch3d(part, sketch);
}

// Fills an existing sketch and leaves the scene update to the caller, as AddCurvesIntoPart and
// FinalizeSketch do it. Null entries in the list are skipped. The document serves the
// line-properties request alone, so it is not used when lineProperties is null.
void QLxVrnUtils::AddCurvesIntoSketch(KYxPartDoc*& document, std::vector<HyGeCurve3d*> curves,
                                      NHeRef<KNxSketch3d> sketch, HVxLinePropertiesData* lineProperties) {
  if (!sketch.HasTarget() || !sketch->GetFragment().HasTarget()) return;
  SketchBuilder builder(sketch);
  for (const HyGeCurve3d* curve : curves)
    if (curve) builder.Add(*curve);
  applyLineProperties(document, builder.Made(), lineProperties);
}

// Works in the sketch the point itself reports, so the curve is expected to belong there too. A
// missing point, curve, sketch or segment makes the call do nothing.
void QLxVrnUtils::AddSketch3dPointConstraints(const NHeRef<KNxPoint3>& point, const NHeRef<KNxCurve3>& curve,
                                              bool concentric) {
  if (!point.HasTarget() || !curve.HasTarget()) return;
  NHeRef<KNxSketch3d> sketch = point->GetSketch3d();
  if (!sketch.HasTarget()) return;
  // The curve is looked for in both slots, so the order of the two geometries does not matter. A
  // coincident constraint found here also ends a call that asks for a concentric one.
  for (const NHeRef<KNxConstraint3>& known : sketch->GetConstraintsOf<KNxCoincident3>(NHeRef<KNxGeometry3>(point)))
    if (known->GetGeometry(0) == curve || known->GetGeometry(1) == curve) return;
  NHeSegment* segment = point->GetSegment();
  if (!segment) return;
  const NHeRef<KNxGeometry3> pointGeometry(point);
  const NHeRef<KNxGeometry3> curveGeometry(curve);
  // The conditional operator needs one common type for its two results; casting the first to the
  // base lets the second convert to it.
  KNxConstraint3* constraint =
      concentric ? static_cast<KNxConstraint3*>(
                       segment->Create<KNxConcentric3>(point->GetFragment(), pointGeometry, curveGeometry))
                 : segment->Create<KNxCoincident3>(point->GetFragment(), pointGeometry, curveGeometry);
  sketch->AddConstraint(NHeRef<KNxConstraint3>(constraint));
}

// The list is emptied after the import request whatever it answers, but a null document, a missing
// part or a failed sketch returns earlier and leaves the points with the caller.
void QLxVrnUtils::AddPointDataIntoPart(KYxPartDoc*& document, std::vector<HyGePoint3d>& points) {
  if (!document) return;
  NHeRef<KNxPart> part = document->GetPart();
  if (!part.HasTarget()) return;
  if (!points.empty()) {
    NHeRef<KNxSketch3d> sketch = newSketch(document, part);
    if (!sketch.HasTarget()) return;
    SmartPtr<Import3DPointsReq> import(new Import3DPointsReq(sketch, part, points, true));
    import->Execute(document);  // what it imported stays whatever it answers
    updateSketchNode(sketch);
  }
  points.clear();
}

// Uses the same builder as the curves, so the point is kept and given line properties in the same
// way. As there, the scene update is left to the caller.
void QLxVrnUtils::AddPointIntoSketch(KYxPartDoc*& document, const HyGePoint3d& point, NHeRef<KNxSketch3d> sketch,
                                     HVxLinePropertiesData* lineProperties) {
  if (!sketch.HasTarget() || !sketch->GetFragment().HasTarget()) return;
  SketchBuilder builder(sketch);
  builder.Point(point);
  applyLineProperties(document, builder.Made(), lineProperties);
}

// The result is empty when the document is null or no sketch could be made, so callers test
// HasTarget before filling it. An empty name sends no rename request.
NHeRef<KNxSketch3d> QLxVrnUtils::CreateSketch(KYxPartDoc*& document, const std::wstring& name) {
  if (!document) return {};
  NHeRef<KNxSketch3d> sketch = newSketch(document, document->GetPart());
  if (sketch.HasTarget() && !name.empty()) {
    // A refused name leaves the host's default one; the sketch is made either way.
    SmartPtr<HVxRenameDesignNodeRequest> rename(new HVxRenameDesignNodeRequest(NHeRef<KNxNode>(sketch), name));
    rename->Execute(document);
  }
  return sketch;
}

// Last step after CreateSketch and the calls that fill the sketch, since those do not update its
// scene node. Hiding and registering need a document; the node update does not.
void QLxVrnUtils::FinalizeSketch(KYxPartDoc*& document, NHeRef<KNxSketch3d> sketch, bool registerSketch,
                                 bool visible) {
  if (!sketch.HasTarget()) return;
  updateSketchNode(sketch);
  if (!visible && document) SetPartFeaturesVisibility(document, KNxNodes{NHeRef<KNxNode>(sketch)}, false);
  if (registerSketch && document) GetCreateIFOHelper()->AddSketch3d(document->GetPart(), sketch);
}

// True also covers having nothing to do: no helper entry for the part, or an entry without wires.
// False means a null document or a request that was refused.
bool QLxVrnUtils::PromoteHelperWiresIntoSketch3d(KYxPartDoc* document) {
  if (!document) return false;
  NHeRef<KNxPart> part = document->GetPart();
  KNxTranslatorCreateIFOHelper* helper = GetCreateIFOHelper();
  auto found = helper->GetInfoList().find(part);
  if (found == helper->GetInfoList().end()) return true;
  ZOxResultMessageParent messages;
  // A copy, so the list given to the include request does not depend on the helper's record, which
  // AddSketch3d below may change.
  const std::vector<PYxENTITY> wires = found->second.wires;
  if (wires.empty()) return true;
  NHeRef<KNxSketch3d> sketch;
  // The first sketch recorded for the part is reused. A new one is made and registered just when
  // there is none or its reference has no target.
  if (!found->second.sketches.empty()) sketch = found->second.sketches.front();
  if (!sketch.HasTarget()) {
    SmartPtr<GVxNewSketch3dReq> create(new GVxNewSketch3dReq(part));
    // The order of the tests matters: Execute runs after the inputs passed, and GetSketch is read
    // after Execute succeeded.
    if (create->ValidateInputs(document).IsError() || create->Execute(document).IsError() ||
        !create->GetSketch().HasTarget()) {
      messages.AbortMessages();
      return false;
    }
    sketch = create->GetSketch();
    helper->AddSketch3d(part, sketch);
  }
  SmartPtr<GVxIncludeWireBodiesReq> include(new GVxIncludeWireBodiesReq(sketch, wires, false));
  if (include->ValidateInputs(document).IsError() || include->Execute(document).IsError()) {
    messages.AbortMessages();
    return false;
  }
  return true;
}
