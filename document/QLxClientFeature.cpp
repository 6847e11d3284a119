/*
 * Builds client graphics in a scene document. The constructor makes the feature, its browser entry
 * and a scene node holding one custom-graphics node; AddNode hangs a group with its own display
 * list under that node. The index AddNode answers is the list's position in m_displayLists,
 * through which AddCurves and AddMesh find it again, so a group must exist before anything is
 * drawn in it. When a constructor step finds nothing to work on, the references not yet set stay
 * null and the adding methods do nothing.
 */
#include "document/QLxClientFeature.h"

#include "document/QLxVrnUtils.h"
#include "platform/hyge/HyGeCircArc3d.h"
#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/jp/HVxClientFeatureNode.h"
#include "platform/jp/JPxCustomGraphicsGroupDLNode.h"
#include "platform/jp/JPxDisplayListArc.h"
#include "platform/jp/JPxDisplayListEllipArc.h"
#include "platform/jp/JPxDisplayListIndexedMesh.h"
#include "platform/jp/JPxDisplayListLine.h"
#include "platform/jp/JPxDisplayListSpline3d.h"
#include "platform/kn/KNxBrowserUtil.h"
#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/wl/NQxLineType.h"
#include "platform/wl/WLxLineStyle.h"
#include "platform/yk/HJxClientFeatureEntry.h"

namespace {

// The host's values for what a client feature makes.
constexpr wchar_t kClientFeatureType[] = L"clFeat";
constexpr int kBrowserInsertionLocation = 2;
constexpr int kNonDesignEntryLocation = 0;
constexpr int kGroupNodeFlag = 2;
constexpr int kMeshStyle = 259;
constexpr int kMeshNormalBinding = 1;
constexpr float kDashOffset = -10000.0f;

// The display-list item of the curve, made in the list's segment; null for a
// curve of a class the lists cannot draw.
JPxDisplayListItem* makeCurveItem(JPxDisplayList* list, const HyGeCurve3d* curve) {
  NHeSegment* segment = list->GetSegment();
  // A null curve fails each of these casts as well, so it ends at the null return and AddCurves
  // skips it.
  if (auto* line = dynamic_cast<const HyGeLineSeg3d*>(curve))
    return segment->Create<JPxDisplayListLine>(list, line->startPoint(), line->endPoint());
  if (auto* arc = dynamic_cast<const HyGeCircArc3d*>(curve)) return segment->Create<JPxDisplayListArc>(list, *arc, false);
  if (auto* spline = dynamic_cast<const HyGeNurbCurve3d*>(curve))
    return segment->Create<JPxDisplayListSpline3d>(list, *spline);
  if (auto* ellipse = dynamic_cast<const HyGeEllipArc3d*>(curve))
    return segment->Create<JPxDisplayListEllipArc>(list, *ellipse, false);
  return nullptr;
}

}  // namespace

QLxClientFeature::QLxClientFeature(HVxSceneDoc* document, const std::wstring& name) : m_document(document) {
  if (!m_document) return;
  KNxComponent* component = m_document->GetActiveComponent().GetTarget();
  if (!component || !component->GetSegment()) return;

  NHeSegment* segment = component->GetSegment();
  const bool assembly = m_document->GetDocumentType() == kYKxAssemblyDocument;
  // Both kinds are made with the same arguments and held as a KNxClientFeature, so the steps below
  // need not tell them apart, except for the entry name in an assembly.
  KNxClientFeature* feature =
      assembly ? segment->Create<KNxClientObject>(component->GetFragment(), GetAnnotationID(), kClientFeatureType, false)
               : segment->Create<KNxClientFeature>(component->GetFragment(), GetAnnotationID(), kClientFeatureType,
                                                   false);
  m_feature = NHeRef<KNxClientFeature>(feature);
  feature->SetHighlightClientGraphicsWithFeature(true);
  KNxBrowserUtil::MakeBrowserVisible(feature, name, nullptr, kBrowserInsertionLocation, kNonDesignEntryLocation);

  if (assembly) {
    // In an assembly the name is also set on the document's entry for the feature, if it has one.
    if (HJxClientFeatureEntry* entry = m_document->GetClientFeatureEntry(feature)) entry->ResetName(name);
  }

  HVxClientFeatureNode* sceneNode = HVxClientFeatureNode::BuildSceneNode(component, m_document, feature, false);
  // m_feature is already set at this point: without a scene node GetNode still answers the
  // feature, while AddNode answers -1 because m_graphicsNode stays null.
  if (!sceneNode || !sceneNode->GetSegment()) return;
  auto* graphicsNode = sceneNode->GetSegment()->Create<JPxCustomGraphicsNode>();
  graphicsNode->SetClientID(GetAnnotationID());
  sceneNode->AddChild(graphicsNode);
  m_graphicsNode = NHeRef<JPxCustomGraphicsNode>(graphicsNode);
}

std::int32_t QLxClientFeature::AddNode(const QLxClientGraphicProperties& properties) {
  JPxCustomGraphicsNode* graphicsNode = m_graphicsNode.GetTarget();
  if (!graphicsNode) return -1;
  const auto index = static_cast<std::int32_t>(m_displayLists.size());

  JPxCustomGraphicsGroupDLNode* group = JPxCustomGraphicsGroupDLNode::Create(graphicsNode->GetSegment());
  if (!group) return -1;
  group->SetClientID(GetAnnotationID());
  // Group IDs start at 1 and indices at 0: the first group has index 0 and ID 1.
  group->SetID(index + 1);
  group->SetSelectable(true);
  graphicsNode->AddChild(group);
  graphicsNode->SetNodeFlag(true, kGroupNodeFlag);

  JPxDisplayList* list = group->GetDisplayList();
  if (!list) return -1;
  // The display list is itself passed as an item, so the line style and curve colour are set on
  // the group's whole list before anything is drawn into it.
  setItemProperties(properties, list);
  // Appended only after the last step that can fail, so that the list lands exactly at the index
  // taken from the size above.
  m_displayLists.emplace_back(list);
  return index;
}

void QLxClientFeature::AddCurves(std::int32_t index, const std::vector<HyGeCurve3d*>& curves,
                                 const QLxClientGraphicProperties& properties) {
  JPxDisplayList* list = displayListAt(index);
  if (!list || !list->GetSegment()) return;
  for (const HyGeCurve3d* curve : curves) {
    JPxDisplayListItem* item = makeCurveItem(list, curve);
    // A curve that cannot be drawn is left out without a report; the remaining curves are still
    // added.
    if (!item) continue;
    setItemProperties(properties, item);
    list->Add(item, 0);
  }
}

void QLxClientFeature::AddMesh(std::int32_t index, const List<WLxPoint3f>& vertices,
                               const List<std::uint32_t>& vertexIndices, const List<WLxVector3f>& normals,
                               const List<std::uint32_t>& normalIndices,
                               const QLxClientGraphicProperties& properties) {
  JPxDisplayList* list = displayListAt(index);
  if (!list || !list->GetSegment()) return;
  NHeSegment* segment = list->GetSegment();

  auto* mesh = segment->Create<JPxDisplayListIndexedMesh>(list);
  mesh->SetStyle(kMeshStyle);
  auto* coordinates = segment->Create<JPxCoordinateSet>();
  for (const WLxPoint3f& vertex : vertices) coordinates->Add(vertex);
  mesh->SetCoordinateSet(coordinates);
  mesh->SetNormalBinding(kMeshNormalBinding);

  // Points and normals each come with their own index list, so neither array has to repeat values
  // to line up with the other.
  auto* coordinateIndices = segment->Create<JPxIndexSet>();
  coordinateIndices->Set(vertexIndices);
  mesh->SetCoordinateIndexSet(coordinateIndices);
  auto* normalSet = segment->Create<JPxNormalSet>();
  normalSet->Set(normals);
  mesh->SetNormalSet(normalSet);
  auto* normalIndexSet = segment->Create<JPxIndexSet>();
  normalIndexSet->Set(normalIndices);
  mesh->SetNormalIndexSet(normalIndexSet);

  WLxColor colour;
  // The mesh takes only a colour from the properties: that of the first fill style having one,
  // else the first colour of any style. If there is none, no colour is set on the mesh.
  if (properties.GetSurfaceDiffuseColor(colour))
    QLxVrnUtils::SetDisplayListItemColor(NHeRef<JPxDisplayListItem>(mesh), colour);
  list->Add(mesh, 0);
}

JPxDisplayList* QLxClientFeature::displayListAt(std::int32_t index) const {
  // The sign is tested before the cast to an unsigned size. The -1 of a failed AddNode therefore
  // ends here as null, and the caller returns without drawing.
  if (index < 0 || static_cast<std::size_t>(index) >= m_displayLists.size()) return nullptr;
  return m_displayLists[static_cast<std::size_t>(index)].GetTarget();
}

void QLxClientFeature::setItemProperties(const QLxClientGraphicProperties& properties, JPxDisplayListItem* item) {
  std::uint32_t code = 0;
  if (properties.GetLineStyle(code)) {
    WLxLineStyle style;
    std::vector<float> pattern;
    // Three cases follow. Code 28100 gives an empty pattern with the standard flag 1. A native
    // code gives the pattern filled in for it, with flag 0 and the dash offset. Another code also
    // gets flag 0 and the offset, but its pattern stays empty.
    const bool standard = code == QLxClientGraphicStyle::kStandardLineType;
    if (!standard) {
      style.SetDashOffset(kDashOffset);
      if (NQxLineType::IsNativeLineType(code)) NQxLineType::FillNativePattern(pattern, code, 1.0);
    }
    style.SetDashPattern(pattern);
    style.SetStdPattern(standard ? 1 : 0);
    QLxVrnUtils::SetDisplayListItemLineStyle(NHeRef<JPxDisplayListItem>(item), style);
  }
  WLxColor colour;
  // Independent of the line style: an item can get either, both or neither, and what the
  // properties lack is not set on it.
  if (properties.GetCurveDiffuseColor(colour))
    QLxVrnUtils::SetDisplayListItemColor(NHeRef<JPxDisplayListItem>(item), colour);
}
