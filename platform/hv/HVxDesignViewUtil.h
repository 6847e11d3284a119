#pragma once
// The host's design-view utility (YKxDesignViewManager::GetDesignViewUtilInterface).
//  - IsVisible(document, passive path, node, view): with a view, the
//    visibility of the view's newest node visibility modifier over that node
//    and occurrence; without one (or with no view), the node's own visibility.
//    An empty node is not visible.
//  - GetSectionInformation(document, view name, ...): the planes and mode of
//    the named view's first section modifier; false when the document, the
//    view or the modifier is missing; the second form also gives the material
//    the cut faces are drawn with.
#include <string>

#include "platform/hyge/HyGePlane.h"
#include "platform/jp/JPxSceneSlicingAttr.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/YKxDesignView.h"

class YKxSceneDoc;

class HVxDesignViewUtil {
 public:
  static HVxDesignViewUtil& Host();

  bool IsVisible(YKxSceneDoc* document, const KNxPassiveOccPath& path, const NHeRef<KNxNode>& node,
                 const NHeRef<YKxDesignView>& view) const;
  bool GetSectionInformation(YKxSceneDoc* document, const std::wstring& viewName, HyGePlane& plane1,
                             HyGePlane& plane2, JPxSceneSlicingAttr::ESlicingMode& mode) const;
  bool GetSectionInformation(YKxSceneDoc* document, const std::wstring& viewName, HyGePlane& plane1,
                             HyGePlane& plane2, JPxSceneSlicingAttr::ESlicingMode& mode, WLxMaterial& material) const;
};
