/*
 * Decides visibility in two stages: a matching modifier in the active design view answers first,
 * and the last instance's own state is the fallback.
 */
#include "platform/yk/HJxGrUtil.h"

#include "platform/hv/HVxDVOccVisibilityModifier.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxSceneDoc.h"

bool HJxGrUtil::IsVisible(const KNxOccurrencePath& path, bool /*flag*/) {
  const auto& instances = path.GetInstances();
  if (instances.empty() || !instances.back().HasTarget()) return false;
  // A lost first instance, or a missing document, manager or view, skips the modifiers rather than
  // hiding the occurrence.
  YKxSceneDoc* top = instances.front().HasTarget() ? KJxDocUtil::DocumentOf(instances.front().GetTarget()) : nullptr;
  YKxDesignViewManager* views = top ? top->GetDesignViewManager() : nullptr;
  if (NHeRef<YKxDesignView> view = views ? views->GetActiveDesignView(false) : NHeRef<YKxDesignView>();
      view.HasTarget()) {
    const KNxPassiveOccPath keys = path.MakePassiveOccPath();
    // The first match in list order ends the search, whether it shows or hides.
    for (const NHeRef<YKxDesignViewModifier>& modifier : view->GetModifiers())
      if (const auto* occurrence = dynamic_cast<const HVxDVOccVisibilityModifier*>(modifier.GetTarget());
          occurrence && occurrence->GetPassiveOccPath() == keys)
        return occurrence->IsVisible();
  }
  return instances.back()->IsVisible();
}
