/*
 * Answers questions about a design view by searching its list of modifiers for one of the right
 * type. Converting a generic modifier reference to a specific type leaves it empty when the type
 * differs, and both searches use that as their type test. The utility holds no state of its own,
 * so one shared instance serves all callers.
 */
#include "platform/hv/HVxDesignViewUtil.h"

#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/hv/HVxDVViewSectionModifier.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxSceneDoc.h"

HVxDesignViewUtil& HVxDesignViewUtil::Host() {
  static HVxDesignViewUtil utility;
  return utility;
}

bool HVxDesignViewUtil::IsVisible(YKxSceneDoc* /*document*/, const KNxPassiveOccPath& path,
                                  const NHeRef<KNxNode>& node, const NHeRef<YKxDesignView>& view) const {
  if (!node.HasTarget()) return false;
  if (view.HasTarget()) {
    const auto& modifiers = view->GetModifiers();
    // Walks from the back so that the latest modifier wins: if one hides the node and a later one
    // for the same node and occurrence shows it, the answer is true. Node and passive path must
    // both match, since one node can appear in several occurrences.
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
      NHeRef<HVxDVNodeVisibilityModifier> visibility(*it);
      if (visibility.HasTarget() && visibility->GetNode() == node &&
          visibility->GetOccurrencePath().MakePassiveOccPath() == path)
        return visibility->IsVisible();
    }
  }
  return node->IsVisible();
}

bool HVxDesignViewUtil::GetSectionInformation(YKxSceneDoc* document, const std::wstring& viewName,
                                              HyGePlane& plane1, HyGePlane& plane2,
                                              JPxSceneSlicingAttr::ESlicingMode& mode) const {
  WLxMaterial material;
  return GetSectionInformation(document, viewName, plane1, plane2, mode, material);
}

// Writes the output arguments only once a section modifier is found, so they keep the caller's
// values whenever the result is false.
bool HVxDesignViewUtil::GetSectionInformation(YKxSceneDoc* document, const std::wstring& viewName,
                                              HyGePlane& plane1, HyGePlane& plane2,
                                              JPxSceneSlicingAttr::ESlicingMode& mode, WLxMaterial& material) const {
  YKxDesignViewManager* views = document ? document->GetDesignViewManager() : nullptr;
  NHeRef<YKxDesignView> view = views ? views->FindDesignView(viewName) : NHeRef<YKxDesignView>();
  if (!view.HasTarget()) return false;
  for (const NHeRef<YKxDesignViewModifier>& modifier : view->GetModifiers()) {
    NHeRef<HVxDVViewSectionModifier> section(modifier);
    if (!section.HasTarget()) continue;
    plane1 = section->GetPlane1();
    plane2 = section->GetPlane2();
    mode = section->GetSlicingMode();
    material = section->GetMaterial();
    return true;
  }
  return false;
}
