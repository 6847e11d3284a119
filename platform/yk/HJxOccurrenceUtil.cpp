/*
 * Finds the style a design view gives to one scene path by resolving its colour modifiers and
 * comparing the results.
 */
#include "platform/yk/HJxOccurrenceUtil.h"

#include "platform/hv/HVxDVOccColorModifier.h"

namespace HJxOccurrenceUtil {

NHeRef<YKxRenderingStyle> GetOccurrenceRenderingStyle(YKxSceneDoc* document, const NHeRef<YKxDesignView>& view,
                                                      const JPxScenePath& path) {
  if (!view.HasTarget() || !path.IsValid()) return {};
  const auto& modifiers = view->GetModifiers();
  // Walks backwards so that the newest match wins; modifiers of other kinds, or that fail to
  // resolve, are passed over.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
    NHeRef<HVxDVOccColorModifier> colour(*it);
    if (!colour.HasTarget()) continue;
    JPxScenePath resolved;
    if (colour->ResolveScenePath(document, resolved) && resolved == path) return colour->GetRenderingStyle();
  }
  return {};
}

}  // namespace HJxOccurrenceUtil
