/*
 * Walks the sketches of a part or assembly scene and feeds their curves and points to overridable
 * hooks. Export finds the top node and the stop node, GetSketchCurves chooses among the direct
 * children, and GetSketchGeometries sends each chosen one down the 2D or the 3D route. One scene
 * path is shared by the whole walk: whoever appends a node pops it again, and the 2D route reads
 * its transform from that path, while the 3D route asks the node itself. A list of definitions
 * placed by instances keeps those met later from being exported on their own.
 */
#include "document/QLxSketchExporter.h"

#include <algorithm>

#include "document/QLxVrnUtils.h"
#include "platform/jp/HVxOccGraphicsAttribute.h"
#include "platform/jp/JPxColorMaterialPrimAttr.h"
#include "platform/jp/JPxDisplayList.h"
#include "platform/jp/JPxDisplayListArc.h"
#include "platform/jp/JPxDisplayListCircle.h"
#include "platform/jp/JPxDisplayListEllipArc.h"
#include "platform/jp/JPxDisplayListEllipse.h"
#include "platform/jp/JPxDisplayListLine.h"
#include "platform/jp/JPxDisplayListSpline3d.h"
#include "platform/jp/JPxGroupNode.h"
#include "platform/jp/QWxRigidSetInstanceNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/kn/AssemblyFeatureUtils.h"
#include "platform/kn/KNxBrowserUtil.h"
#include "platform/kn/KNxDirectedConstraint.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/kn/KNxPlanarSketch.h"
#include "platform/kn/KNxPoint2.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/kn/KNxSketchCurve.h"
#include "platform/kn/KNxSketchPoint.h"
#include "platform/lw/LWx3daAnchorPoint.h"
#include "platform/lw/LWx3daPromotedSketchAnchorPointConstraint.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// What GetItemColor answers when an item carries no colour attribute; the negative channels keep
// it apart from black, which is 0, 0, 0.
const WLxColor kNoItemColour(-1.0f, -1.0f, -1.0f, 1.0f);

// The 2D sketch node an instance places, when the node is an instance of one.
NHeRef<QWxSketchNode> instancedSketch(const NHeRef<JPxSceneNode>& child) {
  auto* instance = dynamic_cast<QWxRigidSetInstanceNode*>(child.GetTarget());
  return instance ? NHeRef<QWxSketchNode>(instance->InstancedNode()) : NHeRef<QWxSketchNode>();
}

// The instance walk appends each definition it enters to the path, so finding one here means that
// it is being placed inside itself.
bool onPath(const JPxScenePath& path, const NHeRef<QWxSketchNode>& node) {
  for (const NHeRef<JPxSceneNode>& step : path.GetNodes())
    if (step == node) return true;
  return false;
}

}  // namespace

QLxSketchExporter::QLxSketchExporter(YKxSceneDoc* document, QLxViewTypeEnum viewType, bool exportPoints)
    : m_document(document), m_exportPoints(exportPoints), m_viewType(viewType) {}

QLxSketchExporter::~QLxSketchExporter() { m_exportedDefinitions.clear(); }

// Answering kOk lets the walk go on to the sketch's geometry; an override that answers anything
// else skips the geometry but still gets its SketchEnd.
QLxSketchExporter::errTransCode QLxSketchExporter::SketchBegin(NHeRef<JPxSceneNode>, const JPxScenePath&, bool) {
  return kOk;
}
void QLxSketchExporter::SketchEnd(NHeRef<JPxSceneNode>) {}
// The curve hooks answer kNotDone until overridden. On the 3D route that answer can become the
// result of the sketch; on the 2D route the answer of ConvertKNGeometry2 is dropped.
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertLine(const HyGePoint3d&, const HyGePoint3d&,
                                                               const HyGeMatrix3d&, const WLxColor&, bool) {
  return kNotDone;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertKNGeometry2(NHeRef<KNxGeometry2>, NHeRef<QWxSketchNode>,
                                                                      const HyGeMatrix3d&, const WLxColor&, bool) {
  return kNotDone;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertCircle2d(const HyGeCircArc2d&, const HyGeMatrix3d&,
                                                                   const WLxColor&, bool) {
  return kNotDone;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertCircle3d(const HyGeCircArc3d&, const HyGeMatrix3d&,
                                                                   const WLxColor&, bool) {
  return kNotDone;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertEllipse2d(const HyGeEllipArc2d&, const HyGeMatrix3d&,
                                                                    const WLxColor&, bool) {
  return kNotDone;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertEllipse3d(const HyGeEllipArc3d&, const HyGeMatrix3d&,
                                                                    const WLxColor&, bool) {
  return kNotDone;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertBCurve2d(HyGeNurbCurve2d&, const HyGeMatrix3d&,
                                                                   const WLxColor&, bool) {
  return kNotDone;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertBCurve3d(HyGeNurbCurve3d&, const HyGeMatrix3d&,
                                                                   const WLxColor&, bool) {
  return kNotDone;
}
// Both point hooks answer kOk by default, so a translator that writes no points need not override
// them.
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertPoint(const HyGePoint3d&, const HyGeMatrix3d&,
                                                                const WLxColor&, NHeRef<KNxGeometry2>) {
  return kOk;
}
QLxSketchExporter::errTransCode QLxSketchExporter::ConvertPoint(const HyGePoint3d&) { return kOk; }
QLxSketchExporter::errTransCode QLxSketchExporter::ExportPyWireBodies(std::vector<PYxBODY>&, std::wstring&) {
  return kNotDone;
}

QLxSketchExporter::errTransCode QLxSketchExporter::Export() {
  JPxScenePath path;
  JPxGroupNode* top = nullptr;
  NHeRef<KNxNode> stop;
  if (auto* assembly = dynamic_cast<HJxAssmDoc*>(m_document)) {
    top = assembly->GetAssemblyScene();
    if (!top) return kNotDone;
    stop = NHeRef<KNxNode>(AssemblyFeatureUtils::FindStopNode(assembly->GetAssembly().GetTarget()));
  } else if (auto* part = dynamic_cast<KYxPartDoc*>(m_document)) {
    top = part->GetActivePartNode();
    if (!top) return kNotDone;
    // A part without a design leaves the stop node empty, and then no sketch is held back.
    if (NHeRef<KNxPart> design = part->GetPart(); design.HasTarget()) stop = design->GetStopNode();
  } else {
    return kOk;
  }
  // The top node goes on the path first; the path length test in Get2DNormalSketchCurves counts on
  // it being there.
  path.Append(NHeRef<JPxSceneNode>(top));
  const std::vector<NHeRef<JPxSceneNode>> children = top->GetChildren();
  const errTransCode result = GetSketchCurves(children, stop, path);
  path.Pop();
  return result;
}

// Both tests must pass: the scene node has to be visible, and so does the sketch entity under the
// document's view type.
bool QLxSketchExporter::IsSketchNodeVisible(const NHeRef<JPxSceneNode>& node, const NHeRef<KNxNode>& sketch) const {
  return QLxVrnUtils::SceneNodeIsVisible(node) &&
         QLxVrnUtils::IsEntityVisible(m_document, KNxPassiveOccPath(), sketch, m_viewType, true);
}

bool QLxSketchExporter::IsExportedDefinition(const NHeRef<QWxSketchNode>& node) const {
  return std::find(m_exportedDefinitions.begin(), m_exportedDefinitions.end(), node) != m_exportedDefinitions.end();
}

void QLxSketchExporter::AddExportedDefinition(const NHeRef<QWxSketchNode>& node) {
  if (!IsExportedDefinition(node)) m_exportedDefinitions.push_back(node);
}

QLxSketchExporter::errTransCode QLxSketchExporter::GetSketchCurves(const std::vector<NHeRef<JPxSceneNode>>& nodes,
                                                                   const NHeRef<KNxNode>& stop, JPxScenePath& path) {
  errTransCode result = kOk;
  // The stop node holds back only what lies below it in a part; an assembly's marker never does.
  const bool stopApplies = stop.HasTarget() && !NHeRef<KNxAssemblyNOPFeature>(stop).HasTarget();
  const auto exportSketch = [&](const NHeRef<JPxSceneNode>& node, const NHeRef<KNxNode>& sketch, bool visible) {
    // Leaves before either hook is called, so a translator never hears of a sketch held back by
    // the stop node. A node without a sketch entity is not held back here.
    if (sketch.HasTarget() && stopApplies && !KNxBrowserUtil::IsAnyNode1AboveAnyNode2(sketch, stop)) return;
    path.Append(node);
    // The result is replaced by each sketch whose SketchBegin answers kOk, so a failure in an
    // earlier sketch is overwritten by a later success; a refused sketch leaves the previous
    // answer in place.
    if (SketchBegin(node, path, visible) == kOk) result = GetSketchGeometries(node, path);
    SketchEnd(node);
    path.Pop();
  };
  for (const NHeRef<JPxSceneNode>& node : nodes) {
    if (NHeRef<QWxSketchNode> sketchNode(node); sketchNode.HasTarget()) {
      const NHeRef<KNxNode> sketch(sketchNode->GetSketch());
      const bool visible = IsSketchNodeVisible(node, sketch);
      if (!visible && !m_exportInvisible) continue;
      // Passes over a definition that an earlier sketch in this list has placed. Order matters: a
      // definition that comes before the sketch placing it is exported here by itself and again
      // through the instance.
      if (IsExportedDefinition(sketchNode)) continue;
      exportSketch(node, sketch, visible);
      // Runs even when the stop node or SketchBegin kept the geometry from being walked, so the
      // definitions this sketch places are still not exported on their own later.
      CollectSketchNodeDef(sketchNode);
    } else if (NHeRef<V7xSketch3dNode> sketch3dNode(node); sketch3dNode.HasTarget()) {
      const NHeRef<KNxNode> sketch(sketch3dNode->GetSketch3d());
      const bool visible = IsSketchNodeVisible(node, sketch);
      if (!visible && !m_exportInvisible) continue;
      exportSketch(node, sketch, visible);
    }
  }
  // The list serves one walk only; left filled, it would make a second Export on the same object
  // pass over those definitions from the start.
  m_exportedDefinitions.clear();
  return result;
}

QLxSketchExporter::errTransCode QLxSketchExporter::GetSketchGeometries(NHeRef<JPxSceneNode> sketchNode,
                                                                       JPxScenePath& path) {
  if (NHeRef<QWxSketchNode> node(sketchNode); node.HasTarget()) return Get2DSketchCurves(node, path);
  if (NHeRef<V7xSketch3dNode> node(sketchNode); node.HasTarget()) {
    errTransCode result = Get3DSketchCurves(sketchNode);
    if (m_exportPoints) result = Get3DSketchPoints(sketchNode);
    return result;
  }
  return kNotDone;
}

QLxSketchExporter::errTransCode QLxSketchExporter::Get2DSketchCurves(NHeRef<QWxSketchNode> node, JPxScenePath& path) {
  if (!node.HasTarget()) return kNotDone;
  NHeRef<KNxPlanarSketch> sketch = node->GetSketch();
  if (!sketch.HasTarget()) return kNotDone;
  // A suppressed sketch counts as done: neither its own geometry nor its instances are walked.
  if (sketch->IsSuppressed()) return kOk;
  bool visible = true;
  // Without the export-invisible flag GetSketchCurves has already passed over hidden sketches, so
  // the test is repeated only when a hidden one can get this far.
  if (m_exportInvisible) visible = IsSketchNodeVisible(NHeRef<JPxSceneNode>(node), NHeRef<KNxNode>(sketch));
  WLxColor colour = WLxColor::notAColor;
  // Instances are handed over before the sketch's own geometry. The walk puts the colour back
  // after each child, so it is still notAColor afterwards and the sketch's own curves are sent
  // with that value.
  Get2DSketchInstanceCurves(node, path, colour);
  return Get2DNormalSketchCurves(node, colour, visible, path);
}

QLxSketchExporter::errTransCode QLxSketchExporter::Get2DNormalSketchCurves(NHeRef<QWxSketchNode> node,
                                                                           const WLxColor& colour, bool visible,
                                                                           JPxScenePath& path) {
  if (!node.HasTarget()) return kNotDone;
  NHeRef<KNxPlanarSketch> sketch = node->GetSketch();
  if (!sketch.HasTarget()) return kNotDone;
  const HyGeMatrix3d transform = path.NetXform();
  // A sketch met directly has a path of two nodes, the top node and itself, and its points are not
  // moved. Each level of instancing adds two more, the instance and its definition, so the first
  // level has four and its points are moved when the point flag is set.
  const bool transformPoints = m_exportPoints && path.GetNodes().size() > 2;
  Get2DSketchPoints(node, colour, transform, transformPoints);
  // The hooks may change the sketch; walk a copy of its list.
  const KNxGeometries geometries = sketch->GetGeometries();
  for (const NHeRef<KNxGeometry>& entry : geometries) {
    NHeRef<KNxGeometry2> geometry(entry);
    if (!geometry.HasTarget() || geometry->IsConstructionFlagUsed() || geometry->IsCenterlineFlagUsed()) continue;
    ConvertKNGeometry2(geometry, node, transform, colour, visible);
  }
  return kOk;
}

// Goes through the children that place another 2D sketch, converts each placed definition and then
// descends into the instances inside it. The colour is both input and working value: it holds what
// an outer instance set, or notAColor, and has its incoming value again on return.
QLxSketchExporter::errTransCode QLxSketchExporter::Get2DSketchInstanceCurves(NHeRef<QWxSketchNode> node,
                                                                             JPxScenePath& path, WLxColor& colour) {
  if (!node.HasTarget()) return kOk;
  const WLxColor saved = colour;
  const std::vector<NHeRef<JPxSceneNode>> children = node->GetChildren();
  for (const NHeRef<JPxSceneNode>& child : children) {
    NHeRef<QWxSketchNode> instanced = instancedSketch(child);
    if (!instanced.HasTarget()) continue;
    // Recorded before the checks below, so that even a definition whose instance is hidden is not
    // exported by itself later in the walk.
    AddExportedDefinition(instanced);
    // A definition that places itself, directly or further down, is walked once.
    if (onPath(path, instanced)) continue;
    // Hidden instances are skipped even when invisible sketches are to be exported. Their nested
    // definitions are still recorded, because this walk will not reach them through this child.
    if (!QLxVrnUtils::SceneNodeIsVisible(child)) {
      CollectSketchNodeDef(instanced);
      continue;
    }
    // The outermost instance with a colour wins: the attributes are read only while no colour has
    // been set. Within one stack the last graphics attribute with its colour on decides.
    if (colour == WLxColor::notAColor) {
      if (JPxAttributeStack* stack = child->GetAttributeStack())
        for (const auto& attribute : stack->GetStack())
          if (const auto* graphics = dynamic_cast<const HVxOccGraphicsAttribute*>(attribute.get()))
            if (graphics->IsColorOn()) colour = graphics->GetColor();
    }
    // Instance and definition are both appended, so that the path transform is taken for this
    // placement and onPath can see the definition. Two appends need the two pops below.
    path.Append(child);
    path.Append(NHeRef<JPxSceneNode>(instanced));
    // A definition with an empty display list has no geometry of its own converted, but the
    // instances inside it are still followed.
    if (JPxDisplayList* list = instanced->GetDisplayList(); list && !list->GetItemList().empty())
      Get2DNormalSketchCurves(instanced, colour, true, path);
    if (!instanced->GetChildren().empty()) Get2DSketchInstanceCurves(instanced, path, colour);
    path.Pop();
    path.Pop();
    // Keeps the colour of one instance from passing to its next sibling.
    colour = saved;
  }
  return kOk;
}

// Records the definitions placed below a node without converting anything. Those already listed
// are not entered, which also ends the recursion when definitions place each other.
QLxSketchExporter::errTransCode QLxSketchExporter::CollectSketchNodeDef(NHeRef<QWxSketchNode> node) {
  if (!node.HasTarget()) return kOk;
  for (const NHeRef<JPxSceneNode>& child : node->GetChildren()) {
    NHeRef<QWxSketchNode> instanced = instancedSketch(child);
    if (!instanced.HasTarget() || IsExportedDefinition(instanced)) continue;
    AddExportedDefinition(instanced);
    if (!instanced->GetChildren().empty()) CollectSketchNodeDef(instanced);
  }
  return kOk;
}

// Hands over the free points of a 2D sketch. It is called with the point flag off too; here the
// flag only bears on transformPoints.
QLxSketchExporter::errTransCode QLxSketchExporter::Get2DSketchPoints(NHeRef<QWxSketchNode> node,
                                                                     const WLxColor& colour,
                                                                     const HyGeMatrix3d& transform,
                                                                     bool transformPoints) {
  if (!node.HasTarget()) return kNotDone;
  NHeRef<KNxPlanarSketch> sketch = node->GetSketch();
  if (!sketch.HasTarget()) return kNotDone;
  errTransCode result = kOk;
  const KNxGeometries geometries = sketch->GetGeometries();
  for (const NHeRef<KNxGeometry>& entry : geometries) {
    NHeRef<KNxPoint2> point(entry);
    if (!point.HasTarget() || point->IsReference()) continue;
    // A point used by a curve is left out, since the curve accounts for it, unless a 3D annotation
    // is anchored to it.
    if (!point->GetAllCurveUses().empty() && !IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2>(point))) continue;
    WLxColor pointColour = colour;
    // A colour set by an instance comes before the point's own. Without one the display item is
    // asked; if the point has no item the colour stays notAColor.
    if (pointColour == WLxColor::notAColor) {
      if (NHeRef<JPxDisplayListItem> item = node->LookUp(NHeRef<NHeIDed>(point)); item.HasTarget())
        pointColour = GetItemColor(item);
    }
    HyGePoint3d placed = point->GetPosition3d();
    if (transformPoints) placed.transformBy(transform);
    // The one-argument hook is called first and its answer is dropped; the result comes from the
    // other form. That one gets sketch plane coordinates, so a point at (2, 3) arrives as (2, 3,
    // 0) with the transform beside it.
    ConvertPoint(placed);
    const HyGePoint2d& position = point->GetPosition();
    result = ConvertPoint(HyGePoint3d(position.x, position.y, 0.0), transform, pointColour,
                          NHeRef<KNxGeometry2>(point));
  }
  return result;
}

bool QLxSketchExporter::IsAnnoAttachedToSketchCurve(NHeRef<KNxGeometry2> geometry) {
  if (!geometry.HasTarget()) return false;
  NHeRef<KNxFragment> fragment = geometry->GetFragment();
  if (!fragment.HasTarget()) return false;
  std::vector<NHeRef<KNxObject>> successors;
  if (fragment->GetImmediateKindOfSuccessors<KNxDirectedConstraint>(geometry.GetTarget(), successors, nullptr,
                                                                     true) == 0 ||
      successors.empty())
    return false;
  // The first successor of one of these kinds settles the answer, even when it is false; later
  // successors are not tried.
  for (const NHeRef<KNxObject>& successor : successors) {
    KNxObject* object = successor.GetTarget();
    if (dynamic_cast<KNxSketchPoint*>(object) || dynamic_cast<KNxSketchCurve*>(object) ||
        dynamic_cast<LWx3daPromotedSketchAnchorPointConstraint*>(object))
      return fragment->IsTypeSuccessor<LWx3daAnchorPoint>(object, nullptr);
  }
  return false;
}

WLxColor QLxSketchExporter::GetItemColor(NHeRef<JPxDisplayListItem>& item) {
  JPxPrimAttrStack* stack = item.HasTarget() ? item->GetAttributes(false) : nullptr;
  if (!stack) return kNoItemColour;
  NHeRef<JPxColorMaterialPrimAttr> colour(stack->Find(JPxPrimAttr::kColorMaterialKind));
  return colour.HasTarget() ? colour->GetColor() : kNoItemColour;
}

// Takes shapes from what the node displays, not from the sketch geometry itself. Construction
// geometry is skipped, but unlike on the 2D route centerlines are not. The result is the last
// hook's answer: a line that fails followed by an arc that succeeds gives kOk.
QLxSketchExporter::errTransCode QLxSketchExporter::Get3DSketchCurves(NHeRef<JPxSceneNode> sketchNode) {
  NHeRef<V7xSketch3dNode> node(sketchNode);
  if (!node.HasTarget()) return kNotDone;
  NHeRef<KNxSketch3d> sketch = node->GetSketch3d();
  if (!sketch.HasTarget()) return kNotDone;
  bool visible = true;
  if (m_exportInvisible) visible = IsSketchNodeVisible(sketchNode, NHeRef<KNxNode>(sketch));
  const HyGeMatrix3d transform = node->GetTransform(0);
  errTransCode result = kOk;
  const KNxGeometries geometries = sketch->GetGeometries();
  for (const NHeRef<KNxGeometry>& entry : geometries) {
    NHeRef<KNxGeometry3> geometry(entry);
    if (!geometry.HasTarget() || geometry->IsConstructionFlagUsed()) continue;
    NHeRef<JPxDisplayListItem> item = node->LookUp(NHeRef<NHeIDed>(geometry));
    // Geometry without a display item has no shape to read here and is passed over without
    // changing the result.
    if (!item.HasTarget()) continue;
    const WLxColor colour = GetItemColor(item);
    JPxDisplayListItem* drawn = item.GetTarget();
    if (auto* line = dynamic_cast<JPxDisplayListLine*>(drawn)) {
      result = ConvertLine(line->GetStartPt(), line->GetEndPt(), transform, colour, visible);
    } else if (auto* arc = dynamic_cast<JPxDisplayListArc*>(drawn)) {
      // Arcs and full circles share one hook, as elliptical arcs and full ellipses do below; the
      // translator must tell them apart from the curve it receives.
      const HyGeCircArc3d copy = arc->GetArc();
      result = ConvertCircle3d(copy, transform, colour, visible);
    } else if (auto* circle = dynamic_cast<JPxDisplayListCircle*>(drawn)) {
      const HyGeCircArc3d copy = circle->GetCircle();
      result = ConvertCircle3d(copy, transform, colour, visible);
    } else if (auto* ellipse = dynamic_cast<JPxDisplayListEllipse*>(drawn)) {
      const HyGeEllipArc3d copy = ellipse->GetEllipse();
      result = ConvertEllipse3d(copy, transform, colour, visible);
    } else if (auto* ellipArc = dynamic_cast<JPxDisplayListEllipArc*>(drawn)) {
      const HyGeEllipArc3d copy = ellipArc->GetArc();
      result = ConvertEllipse3d(copy, transform, colour, visible);
    } else if (auto* spline = dynamic_cast<JPxDisplayListSpline3d*>(drawn)) {
      // Not const, because the hook takes the curve by non-const reference; whatever it changes
      // stays in this local copy.
      HyGeNurbCurve3d copy = spline->GetSpline();
      result = ConvertBCurve3d(copy, transform, colour, visible);
    }
  }
  return result;
}

QLxSketchExporter::errTransCode QLxSketchExporter::Get3DSketchPoints(NHeRef<JPxSceneNode> sketchNode) {
  NHeRef<V7xSketch3dNode> node(sketchNode);
  if (!node.HasTarget()) return kNotDone;
  NHeRef<KNxSketch3d> sketch = node->GetSketch3d();
  if (!sketch.HasTarget()) return kNotDone;
  const HyGeMatrix3d transform = node->GetTransform(0);
  errTransCode result = kOk;
  const KNxGeometries geometries = sketch->GetGeometries();
  for (const NHeRef<KNxGeometry>& entry : geometries) {
    NHeRef<KNxPoint3> point(entry);
    // Only points that no curve uses are handed over; there is no exception for annotations as in
    // 2D.
    if (!point.HasTarget() || point->GetNumAllCurveUses() != 0) continue;
    WLxColor colour = WLxColor::notAColor;
    if (NHeRef<JPxDisplayListItem> item = node->LookUp(NHeRef<NHeIDed>(point)); item.HasTarget())
      colour = GetItemColor(item);
    // Only this copy is moved, for the one-argument hook. The other form gets the point unmoved
    // together with the transform, so moving it there too would apply the placement twice.
    HyGePoint3d placed = point->GetPoint(false);
    placed.transformBy(transform);
    ConvertPoint(placed);
    result = ConvertPoint(point->GetPoint(false), transform, colour, NHeRef<KNxGeometry2>());
  }
  return result;
}
