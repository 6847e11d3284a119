// QLxVrnUtils: the colour and line style of display-list items.
#include "document/QLxVrnUtils.h"

#include "platform/jp/JPxColorMaterialPrimAttr.h"
#include "platform/jp/JPxLineStylePrimAttr.h"
#include "platform/nhe/NHeSegment.h"

namespace {

// The host's option value of the attributes the library pushes.
constexpr int kPrimAttrOption = 1;

// The nearest attribute of the kind on the item or its parents; empty when none.
NHeRef<JPxPrimAttr> findItemPrimAttr(const NHeRef<JPxDisplayListItem>& item, int kind) {
  // The search starts at the item itself, so its own attribute wins over one from a parent. A null
  // item skips the loop and gives the empty result.
  for (JPxDisplayListItem* current = item.GetTarget(); current; current = current->GetParent()) {
    // With false the stack may be null, and the search then moves on to the parent. The push below
    // asks with true and uses the stack directly.
    const JPxPrimAttrStack* stack = current->GetAttributes(false);
    if (!stack) continue;
    if (NHeRef<JPxPrimAttr> found = stack->Find(kind); found.HasTarget()) return found;
  }
  return {};
}

template <class Attr, class Value>
void pushItemPrimAttr(const NHeRef<JPxDisplayListItem>& item, const Value& value) {
  JPxDisplayListItem* target = item.GetTarget();
  // The segment creates the attribute, so an item without one is left unchanged.
  if (!target || !target->GetSegment()) return;
  JPxPrimAttrStack* stack = target->GetAttributes(true);
  stack->Push(target->GetSegment()->Create<Attr>(value, kPrimAttrOption));
}

}  // namespace

// Without a colour on the item or its parents the answer is black with a fourth component of 1.
WLxColor QLxVrnUtils::GetDisplayListItemColor(const NHeRef<JPxDisplayListItem>& item) {
  NHeRef<JPxColorMaterialPrimAttr> found(findItemPrimAttr(item, JPxPrimAttr::kColorMaterialKind));
  return found.HasTarget() ? found->GetColor() : WLxColor(0.0f, 0.0f, 0.0f, 1.0f);
}

WLxLineStyle QLxVrnUtils::GetDisplayListItemLineStyle(const NHeRef<JPxDisplayListItem>& item) {
  NHeRef<JPxLineStylePrimAttr> found(findItemPrimAttr(item, JPxPrimAttr::kLineStyleKind));
  return found.HasTarget() ? found->GetLineStyle() : WLxLineStyle();
}

// The colour goes on the item's own stack, where GetDisplayListItemColor looks before it turns to
// the parents.
void QLxVrnUtils::SetDisplayListItemColor(const NHeRef<JPxDisplayListItem>& item, const WLxColor& colour) {
  pushItemPrimAttr<JPxColorMaterialPrimAttr>(item, colour);
}

void QLxVrnUtils::SetDisplayListItemLineStyle(const NHeRef<JPxDisplayListItem>& item, const WLxLineStyle& style) {
  pushItemPrimAttr<JPxLineStylePrimAttr>(item, style);
}
