#pragma once
// The assembly library's occurrence queries.
//  - GetOccurrenceRenderingStyle(document, view, scene path): the rendering
//    style the view gives the occurrence shown at the scene path: that of the
//    view's newest occurrence colour modifier (node colour ones included)
//    that resolves, in the document, to exactly that path. Empty for no view,
//    an invalid path, or when no modifier colours it.
#include "platform/jp/JPxScenePath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxDesignView.h"
#include "platform/yk/YKxRenderingStyle.h"

class YKxSceneDoc;

namespace HJxOccurrenceUtil {
NHeRef<YKxRenderingStyle> GetOccurrenceRenderingStyle(YKxSceneDoc* document, const NHeRef<YKxDesignView>& view,
                                                      const JPxScenePath& path);
}
