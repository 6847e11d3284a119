// QLxVrnUtils: the colours of faces, parts, instances and marked edges for export.
#include <string>

#include "document/QLxDesignViewTypeFilter.h"
#include "document/QLxFinishUtils.h"
#include "document/QLxVrnUtils.h"
#include "platform/hv/HVxDVPartColorModifier.h"
#include "platform/hv/HVxDVUpstreamVisitor.h"
#include "platform/hv/HVxUtil.h"
#include "platform/jp/JPxMeshBodyNode.h"
#include "platform/jp/JPxMeshFeatureNode.h"
#include "platform/jp/JPxMeshGroupNode.h"
#include "platform/jp/KYxPartNode.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kn/KNxMarkingUtil.h"
#include "platform/yk/HJxOccurrenceUtil.h"
#include "platform/yk/HJxPathUtil.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxRenderingStyle.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOx.h"

namespace {

// The host's name of the default colour: a face "coloured" with it has none.
constexpr DWORD kDefaultColorNameId = 0x604B2DC8;
// GetFFColorData: the first colour data, whatever its type.
constexpr int kAnyColorData = 0;
// The upstream walk of a view for the part's own colour: the host's mask, and
// the modifier type of a part colour.
constexpr ULONG kPartColorVisitMask = 128;
constexpr ULONG kPartColorModifierType = 2048;

// Goes by the order of the children and skips those that do not convert to T. An empty reference
// means that none did, which callers must test before going deeper.
template <class T>
NHeRef<T> firstChildOf(const JPxGroupNode& node) {
  for (const NHeRef<JPxSceneNode>& child : node.GetChildren())
    if (NHeRef<T> typed(child); typed.HasTarget()) return typed;
  return {};
}

// A part shown as a mesh whose edges are left out: its first mesh group's
// first mesh feature holds exactly one mesh body, and that ignores its edges.
bool isMeshPartWithIgnoredEdges(const NHeRef<JPxSceneNode>& node) {
  NHeRef<KYxPartNode> part(node);
  if (!part.HasTarget()) return false;
  NHeRef<JPxMeshGroupNode> group = firstChildOf<JPxMeshGroupNode>(*part);
  if (!group.HasTarget()) return false;
  NHeRef<JPxMeshFeatureNode> feature = firstChildOf<JPxMeshFeatureNode>(*group);
  // The count is tested before front() is used, so a feature without children ends here, as does
  // one with two or more.
  if (!feature.HasTarget() || feature->GetChildren().size() != 1) return false;
  NHeRef<JPxMeshBodyNode> body(feature->GetChildren().front());
  return body.HasTarget() && body->IgnoreEdge();
}

}  // namespace

// Finds a style name first and a style for it second. A finish colour on the face wins; the colour
// data attached to the face is read only when there is no finish. Rely on the return value, not on
// the style: a face without a colour name leaves it untouched, while a name that matches no style
// sets it to null.
bool QLxVrnUtils::GetFaceColor(const std::vector<YKxStyle*>& styles, YKxSceneDoc* document, const JPxScenePath& path,
                               FACE* face, YKxRenderingStyle*& style) {
  std::wstring name;
  if (!QLxFinishUtils::GetFinishFaceColor(document, path, face, name)) {
    HQxFFColorData data;
    HQxFFColorUtil::GetFFColorData(PYxENTITY(face), kAnyColorData, data);
    if (data.styleName.empty() || data.styleName == ZOx::LoadZOxMessage(kDefaultColorNameId)) return false;
    name = data.styleName;
  }
  YKxStyle* named = nullptr;
  GetStyleByName(name, styles, &named);
  NHeRef<YKxRenderingStyle> found = NHeRef<YKxStyle>(named);
  // The caller's list comes first. The document's collection is fetched only when the name is
  // missing there or belongs to a style that is not a rendering style.
  if (!found.HasTarget()) {
    DocDefaultStyleInfo info;
    GetDocDefaultStyleInfo(document, info, true);
    found = HVxUtil::GetStyleByAnyName(info.collection, name);
  }
  style = found.GetTarget();
  return style != nullptr;
}

// With documentStyle set, the document's own style is taken and a part colour in the active view
// is passed over. Without it, GetPartRenderingStyle lets the view decide first. On false the
// caller's style keeps its former value.
bool QLxVrnUtils::GetPartColor(YKxSceneDoc* document, YKxRenderingStyle*& style, bool documentStyle) {
  if (!document) return false;
  const NHeRef<YKxRenderingStyle> found =
      documentStyle ? document->GetRenderingStyle() : GetPartRenderingStyle(document, true);
  if (!found.HasTarget()) return false;
  style = found.GetTarget();
  return true;
}

// A part colour set in the active design view takes precedence over the document's style, which
// serves when there is no view manager, no active view or no matching modifier.
NHeRef<YKxRenderingStyle> QLxVrnUtils::GetPartRenderingStyle(YKxSceneDoc* document, bool flag) {
  if (!document) return {};
  YKxDesignViewManager* views = document->GetDesignViewManager();
  const NHeRef<YKxDesignView> view = views ? views->GetActiveDesignView(flag) : NHeRef<YKxDesignView>();
  if (view.HasTarget()) {
    // The filter must outlive the visitor's walk, since the visitor is given its address.
    QLxDesignViewTypeFilter filter(kPartColorModifierType);
    HVxDVUpstreamVisitor visitor(document, kPartColorVisitMask, &filter);
    view->Accept(visitor, false);
    if (visitor.GetModifier().HasTarget()) {
      const NHeRef<HVxDVPartColorModifier> partColor(visitor.GetModifier());
      // Once the walk has found a modifier, the document's style is no longer considered: a
      // modifier of another class gives an empty reference, which GetPartColor reports as no
      // colour.
      return partColor.HasTarget() ? partColor->GetRenderingStyle() : NHeRef<YKxRenderingStyle>();
    }
  }
  return document->GetRenderingStyle();
}

// The occurrence path is first turned into a scene path, which both the mesh test and the style
// lookup need. Each failure returns before the style is written.
bool QLxVrnUtils::GetInstanceColor(YKxSceneDoc* document, NHeRef<YKxDesignView> view, const KNxOccurrencePath& path,
                                   YKxRenderingStyle*& style, bool activeView) {
  if (!document) return false;
  JPxScenePath scenePath;
  if (!HJxPathUtil::PathToPath(path, scenePath, false)) return false;
  // Such a mesh part reports no instance colour, whatever style its occurrence has.
  if (isMeshPartWithIgnoredEdges(scenePath.Top())) return false;
  YKxDesignViewManager* views = document->GetDesignViewManager();
  if (!views) return false;
  // The view passed in counts only when activeView is false; otherwise it is replaced here.
  if (activeView) view = views->GetActiveDesignView(true);
  const NHeRef<YKxRenderingStyle> found = HJxOccurrenceUtil::GetOccurrenceRenderingStyle(document, view, scenePath);
  if (!found.HasTarget()) return false;
  style = found.GetTarget();
  return true;
}

// Unlike the colour getters above that keep the old style on failure, this one overwrites it even
// when the edge has no marking style.
bool QLxVrnUtils::GetMarkEdgeColor(EDGE* edge, NHeRef<KNxMarkingStyle>& style) {
  style = KNxMarkingUtil::get_edge_marking_style(edge);
  return style.HasTarget();
}
