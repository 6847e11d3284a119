// QLxVrnUtils: whether scene paths, entities and scene nodes are shown.
#include "document/QLxVrnUtils.h"

#include "platform/hv/HVxDesignViewUtil.h"
#include "platform/jp/JPxSceneVisibilityAttr.h"
#include "platform/nhe/NHeStaticInterfaceSet.h"
#include "platform/wn/WNxAssemblyDesignViewUtil.h"
#include "platform/wn/WNxDocument.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
// The host's document kinds that keep design views.
constexpr int kPartDocumentKind = 1;
constexpr int kAssemblyDocumentKind = 2;
}  // namespace

// A missing document, utility or design view manager counts as not visible, so false does not
// prove that the path is hidden in the active view.
bool QLxVrnUtils::IsVisible(YKxSceneDoc* document, const JPxScenePath& path) {
  if (!document) return false;
  auto* utility = dynamic_cast<WNxAssemblyDesignViewUtil*>(
      NHeStaticInterfaceSet::GetInterface(ZOxGuidForWNxAssemblyDesignViewUtil));
  if (!utility) return false;
  YKxDesignViewManager* views = document->GetDesignViewManager();
  if (!views) return false;
  return utility->IsVisible(views->GetActiveDesignView(false), path);
}

// For kQLxViewByNodeVisibility the node's own flag decides and the design views are not asked; an
// empty node is then not visible. Other view types leave the answer to the design view utility,
// and without it the result is false.
bool QLxVrnUtils::IsEntityVisible(YKxSceneDoc* document, const KNxPassiveOccPath& path,
                                  const NHeRef<KNxNode>& node, QLxViewTypeEnum viewType, bool useActiveView) {
  HVxDesignViewUtil* utility = YKxDesignViewManager::GetDesignViewUtilInterface();
  YKxDesignViewManager* views = document ? document->GetDesignViewManager() : nullptr;
  if (viewType == kQLxViewByNodeVisibility) return node.HasTarget() && node->IsVisible();

  const auto* docInterface =
      document ? static_cast<const WNxDocument*>(document->GetInterfaceSet()->QueryInterface(ZOxGuidForWNxDocument))
               : nullptr;
  NHeRef<YKxDesignView> view;
  // The active view is passed on just for part and assembly documents and when the caller wants
  // it. In other cases the utility gets an empty view.
  if (useActiveView && docInterface && views &&
      (docInterface->GetDocumentKind() == kPartDocumentKind ||
       docInterface->GetDocumentKind() == kAssemblyDocumentKind))
    view = views->GetActiveDesignView(false);
  return utility && utility->IsVisible(document, path, node, view);
}

// Shown unless an attribute says otherwise: an empty node, a missing attribute stack and a missing
// visibility attribute all give true, the opposite default to IsVisible.
bool QLxVrnUtils::SceneNodeIsVisible(const NHeRef<JPxSceneNode>& node) {
  JPxAttributeStack* stack = node.HasTarget() ? node->GetAttributeStack() : nullptr;
  if (!stack) return true;
  const auto* visibility = dynamic_cast<const JPxSceneVisibilityAttr*>(stack->FindVisibilityAttr());
  return !visibility || visibility->IsVisible();
}
