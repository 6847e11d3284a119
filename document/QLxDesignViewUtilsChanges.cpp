// QLxDesignViewUtils: what a design view changes of a scene node, and the
// rendering styles design views use.
#include <typeinfo>

#include "document/QLxDesignViewColorFilter.h"
#include "document/QLxDesignViewColorVisitor.h"
#include "document/QLxDesignViewUtils.h"
#include "document/QLxDesignViewVisibilityFilter.h"
#include "document/QLxDesignViewVisibilityVisitor.h"
#include "document/QLxGlobalViewVisibilityFilter.h"
#include "document/QLxGlobalViewVisibilitytVisitor.h"
#include "platform/hv/HVxDVGlobalWorkGeomVisModifier.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/hv/HVxWorkFeatureVisRequest.h"
#include "platform/jp/HVx3DAnnotationNode.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxDesignViewModifierIterator.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {

// The type value of the global modifiers that hide what they cover.
constexpr ULONG kGlobalHideType = 32;

// Unlike dynamic_cast, comparing typeid rejects objects of derived classes, so an object matches
// its own class alone. The null test comes first because typeid of a dereferenced null pointer
// throws.
template <class T, class U>
bool isExactly(const U* object) {
  return object && typeid(*object) == typeid(T);
}

// The work feature a node shows and the class of its attribute.
struct WorkFeature {
  // The flags say which node class matched, the pointers which attribute it carries. A node whose
  // attribute is null still has its flag, so it matches kind 7743 but none of the plane, axis or
  // point kinds such as 1 or 8.
  const JPxSceneAttr* planeAttr = nullptr;
  const JPxSceneAttr* axisAttr = nullptr;
  const JPxSceneAttr* pointAttr = nullptr;
  bool plane = false;
  bool axis = false;
  bool point = false;
};

// The casts accept derived node classes and form an else chain, so at most one flag and one
// pointer are set; any other node gives an all-false result.
WorkFeature workFeatureOf(JPxSceneNode* node) {
  WorkFeature feature;
  if (auto* plane = dynamic_cast<HVxWorkplaneNode*>(node)) {
    feature.plane = true;
    feature.planeAttr = plane->FindAttribute();
  } else if (auto* point = dynamic_cast<HVxWorkpointNode*>(node)) {
    feature.point = true;
    feature.pointAttr = point->FindAttribute();
  } else if (auto* axis = dynamic_cast<HVxWorkaxisNode*>(node)) {
    feature.axis = true;
    feature.axisAttr = axis->FindAttribute();
  }
  return feature;
}

}  // namespace

bool QLxDesignViewUtils::IsNodeOfObjectKind(ULONG objectKind, const NHeRef<JPxSceneNode>& node) {
  JPxSceneNode* target = node.GetTarget();
  if (!target) return false;
  const WorkFeature f = workFeatureOf(target);
  const bool originPlane = isExactly<HVxOriginWorkPlaneAttribute>(f.planeAttr);
  const bool originAxis = isExactly<HVxOriginWorkAxisAttribute>(f.axisAttr);
  const bool originPoint = isExactly<HVxOriginWorkPointAttribute>(f.pointAttr);
  const bool userPlane = isExactly<HVxWorkPlaneAttribute>(f.planeAttr);
  const bool userAxis = isExactly<HVxWorkAxisAttribute>(f.axisAttr);
  const bool userPoint = isExactly<HVxWorkPointAttribute>(f.pointAttr);
  const bool ucsPlane = isExactly<HVxUCSWorkPlaneAttribute>(f.planeAttr);
  const bool ucsAxis = isExactly<HVxUCSWorkAxisAttribute>(f.axisAttr);
  const bool ucsPoint = isExactly<HVxUCSWorkPointAttribute>(f.pointAttr);
  // The kind is compared as a whole value, not tested bit by bit: 7 is 1 + 2 + 4 and has its own
  // case, but 3, which is 1 + 2, falls to the default and matches nothing.
  switch (objectKind) {
    case 1: return originPlane;
    case 2: return originAxis;
    case 4: return originPoint;
    case 7: return originPlane || originAxis || originPoint;
    case 8: return userPlane;
    case 16: return userAxis;
    case 32: return userPoint;
    case 56: return userPlane || userAxis || userPoint;
    case 64: return isExactly<QWxSketchNode>(target);
    case 128: return isExactly<V7xSketch3dNode>(target);
    case 256: return isExactly<KYxBodyNode>(target);
    case 512: return ucsPlane;
    case 1024: return ucsAxis;
    case 2048: return ucsPoint;
    case 4096: return isExactly<HVxUCSNode>(target);
    case 7680: return ucsPlane || ucsAxis || ucsPoint;
    case 7743: return f.plane || f.axis || f.point;
    case 8192: return isExactly<HVx3DAnnotationNode>(target);
    case 65535: return true;
    default: return false;  // 16384 and every value not listed
  }
}

// Runs three separate walks over the view: the node's own visibility, then global visibility, then
// colour. With no view or document it returns before touching data, so read data only after a true
// answer.
bool QLxDesignViewUtils::IsNodeChangedInView(const NHeRef<YKxDesignView>& view, YKxSceneDoc* document,
                                             const NHeRef<JPxSceneNode>& node, _MemberData& data) {
  if (!view.HasTarget() || !document) return false;
  data.flags = 0;

  QLxDesignViewVisibilityFilter visibilityFilter(document, node);
  QLxDesignViewVisibilityVisitor visibilityVisitor(&visibilityFilter);
  view->Accept(visibilityVisitor, false);
  if (NHeRef<HVxDVNodeVisibilityModifier> kept(visibilityVisitor.GetModifier()); kept.HasTarget()) {
    data.flags |= 0x1;
    data.visible = kept->IsVisible();
  }

  // This pass comes second, so a global modifier overwrites the visibility taken from the node's
  // own one.
  QLxGlobalViewVisibilityFilter globalFilter(document, node);
  QLxGlobalViewVisibilitytVisitor globalVisitor(&globalFilter);
  view->Accept(globalVisitor, false);
  const NHeRef<YKxDesignViewModifier>& global = globalVisitor.GetModifier();
  // Type 32 means hidden outright; a global work-geometry modifier instead gives the default
  // visibility of its feature kind.
  if (global.HasTarget() && global->GetType() == kGlobalHideType) {
    data.flags |= 0x1;
    data.visible = false;
  } else if (NHeRef<HVxDVGlobalWorkGeomVisModifier> workGeometry(global); workGeometry.HasTarget()) {
    data.flags |= 0x1;
    data.visible = HVxWorkFeatureVisRequest::GetDefaultVisibility(workGeometry->GetWorkFeatureKind());
  }

  // Both visibility passes set bit 0x1, which is moved here to kVisibilityChanged before the
  // colour pass sets 0x1 as kColourChanged. With both changed, 1 becomes 2 and then 3; with colour
  // alone, 0 stays 0 and becomes 1.
  data.flags = static_cast<std::uint8_t>(data.flags << 1);

  QLxDesignViewColorFilter colourFilter(document, node);
  QLxDesignViewColorVisitor colourVisitor(&colourFilter);
  view->Accept(colourVisitor, false);
  if (NHeRef<HVxDVOccColorModifier> kept(colourVisitor.GetModifier()); kept.HasTarget()) {
    data.flags |= 0x1;
    data.colourStyle = kept->GetRenderingStyle();
  }
  // Only the flags were reset at the start, so visible and colourStyle mean something only with
  // their flag set.
  return data.flags != 0;
}

void QLxDesignViewUtils::GetAllDVRenderStyles(YKxSceneDoc* document, std::vector<NHeRef<YKxRenderingStyle>>& styles) {
  YKxDesignViewManager* views = document ? document->GetDesignViewManager() : nullptr;
  if (!views) return;
  std::vector<NHeRef<YKxDesignView>> all;
  views->GetAllDesignViews(all);
  for (const NHeRef<YKxDesignView>& view : all) {
    for (YKxDesignViewModifierIterator it(view); !it.IsDone(); it.Next()) {
      // Visit is called directly as a class test, without a filter; a fresh visitor for each
      // modifier starts with nothing kept.
      QLxDesignViewColorVisitor visitor;
      if (!visitor.Visit(it.Get())) continue;
      NHeRef<HVxDVOccColorModifier> colour(visitor.GetModifier());
      styles.push_back(colour->GetRenderingStyle());
    }
  }
}
