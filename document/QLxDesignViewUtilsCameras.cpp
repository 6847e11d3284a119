// QLxDesignViewUtils: the cameras and sections of design views and documents.
#include "document/QLxDesignViewExactVisitor.h"
#include "document/QLxDesignViewTypeFilter.h"
#include "document/QLxDesignViewUtils.h"
#include "platform/hv/HVxDVViewSectionModifier.h"
#include "platform/hv/HVxDesignViewDisplayCfgModifier.h"
#include "platform/hv/HVxKJxClientContext.h"
#include "platform/jp/JPxCameraUtil.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {

// The colour section faces are drawn with: translucent grey.
const WLxColor kSectionColour(0.4f, 0.4f, 0.4f, 0.25f);

// The view's single modifier of the class (by its type value).
template <class Modifier>
NHeRef<Modifier> findModifier(const NHeRef<YKxDesignView>& view) {
  // The filter picks by type value and the visitor stops at the first match, so with several
  // modifiers of one type only the first the walk meets is returned. An empty handle means none
  // was found.
  QLxDesignViewTypeFilter filter(Modifier::kType);
  QLxDesignViewExactVisitor visitor(&filter);
  view->Accept(visitor, false);
  // This refers into the visitor, so the handle returned below is made while the visitor still
  // lives.
  const NHeRef<YKxDesignViewModifier>& kept = visitor.GetModifier();
  if (!kept.HasTarget() || kept->GetType() != Modifier::kType) return {};
  return NHeRef<Modifier>(kept);
}

// Finding the modifier also ties it to the view's document, before a caller reads its data;
// without a document it is returned as it is.
NHeRef<HVxDesignViewDisplayCfgModifier> findDisplayConfiguration(const NHeRef<YKxDesignView>& view) {
  NHeRef<HVxDesignViewDisplayCfgModifier> modifier = findModifier<HVxDesignViewDisplayCfgModifier>(view);
  if (modifier.HasTarget())
    if (YKxSceneDoc* document = KJxDocUtil::DocumentOf(view.GetTarget())) modifier->SetDocument(document);
  return modifier;
}

// Each link of the chain may be missing; the camera then stays as it came, and GetDesignViewCamera
// still answers true with zero extents.
void fitToScene(const NHeRef<YKxDesignView>& view, WLxWorldCamera& camera) {
  YKxSceneDoc* document = KJxDocUtil::DocumentOf(view.GetTarget());
  HVxKJxClientContext* client = document ? HVxKJxClientContext::Get(document) : nullptr;
  JPxGraphicsContext* graphics = client ? client->GetGraphicsContext() : nullptr;
  JPxSceneNode* root = document ? document->GetSceneRoot() : nullptr;
  if (graphics && root) JPxCameraUtil::CameraFit(root, graphics, camera);
}

}  // namespace

bool QLxDesignViewUtils::GetDesignViewCamera(const NHeRef<YKxDesignView>& view, WLxWorldCamera& camera) {
  if (!view.HasTarget()) return false;
  NHeRef<HVxDesignViewDisplayCfgModifier> modifier = findDisplayConfiguration(view);
  if (!modifier.HasTarget()) return false;
  // The caller's camera is what gets fitted below; the fitted result is not written back to the
  // modifier.
  camera = modifier->GetData();
  double width = 0.0, height = 0.0;
  camera.GetExtents(width, height);
  // Both extents must be exactly 0: a camera of 0 by 5 counts as fitted and is kept.
  if (width == 0.0 && height == 0.0) fitToScene(view, camera);
  return true;
}

// True also covers the default camera, so the answer does not tell whether the document was shown.
bool QLxDesignViewUtils::GetDocumentCamera(YKxSceneDoc* document, WLxWorldCamera& camera) {
  if (!document) return false;
  HVxKJxClientContext* client = document->HasBeenDisplayed() ? HVxKJxClientContext::Get(document) : nullptr;
  const WLxWorldCamera* shown = client ? client->GetGraphicsContext()->GetCamera() : nullptr;
  if (shown) {
    camera = *shown;
    return true;
  }
  // Only target, eye and up vector are set on this branch; no extents are given.
  camera.SetTarget(HyGePoint3d::kOrigin);
  camera.SetPosition(HyGePoint3d::kOrigin + HyGeVector3d(1.0, 1.0, 1.0) * 10.0);
  camera.SetUpVector(HyGeVector3d(0.0, 1.0, 0.0));
  return true;
}

void QLxDesignViewUtils::SetDesignViewCamera(const NHeRef<YKxDesignView>& view, const HyGePoint3d& eye,
                                             const HyGePoint3d& target, double width, double height, double third,
                                             double fourth, double fifth, const HyGeVector3d& up) {
  if (!view.HasTarget() || !view->GetSegment()) return;
  // The old camera goes first, since findModifier returns just one and a leftover could be found
  // in place of the new one.
  if (NHeRef<HVxDesignViewDisplayCfgModifier> old = findDisplayConfiguration(view); old.HasTarget())
    view->RemoveModifier(old, false);
  view->AddModifier(view->GetSegment()->Create<HVxDesignViewDisplayCfgModifier>(eye, target, width, height, third,
                                                                               fourth, fifth, up));
}

// On false the planes and the mode keep the caller's values.
bool QLxDesignViewUtils::GetDesignViewSectionCamera(const NHeRef<YKxDesignView>& view, HyGePlane& plane1,
                                                    HyGePlane& plane2, JPxSceneSlicingAttr::ESlicingMode& mode) {
  if (!view.HasTarget()) return false;
  NHeRef<HVxDVViewSectionModifier> section = findModifier<HVxDVViewSectionModifier>(view);
  if (!section.HasTarget()) return false;
  mode = section->GetSlicingMode();
  plane1 = section->GetPlane1();
  plane2 = section->GetPlane2();
  return true;
}

void QLxDesignViewUtils::SetDesignViewSectionCamera(const NHeRef<YKxDesignView>& view, const HyGePlane& plane1,
                                                    const HyGePlane& plane2, JPxSceneSlicingAttr::ESlicingMode mode) {
  if (!view.HasTarget() || !view->GetSegment()) return;
  // Nothing is removed first, so sections pile up, while GetDesignViewSectionCamera reports just
  // the first one met.
  view->AddModifier(
      view->GetSegment()->Create<HVxDVViewSectionModifier>(plane1, plane2, mode, WLxMaterial(kSectionColour), 0));
}
