/*
 * Checks how colour and line style are set on display list items and found again through the lists
 * above them. Setters put an attribute on the stack of the item they are given, and getters look
 * there first, then upwards, taking the nearest one. If none is found, a default comes back.
 */
#include <gtest/gtest.h>

#include "document/VrnDocumentFixture.h"
#include "platform/jp/JPxColorMaterialPrimAttr.h"
#include "platform/jp/JPxDisplayList.h"
#include "platform/jp/JPxLineStylePrimAttr.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/YkControls.h"

namespace {

using DisplayLists = VrnDocumentFixture;

// Alpha 0.5 differs from the default of 1, so a lost alpha value would show.
const WLxColor kRed(1.0f, 0.0f, 0.0f, 0.5f);
const WLxColor kBlue(0.0f, 0.0f, 1.0f, 1.0f);
const WLxLineStyle kDashed(NQxLineStyleEnum::kFirstPattern, 2.0f);
const WLxLineStyle kDotted(NQxLineStyleEnum::kLastPattern, 0.5f, 3.0f);

// outer list > inner list > item: which of them holds the attributes.
enum class Holder { Item, Parent, ListAbove, Nowhere };

TEST_F(DisplayLists, ColourAndLineStyleComeFromTheNearestHolder) {
  struct Case {
    const char* name;
    Holder holder;
    WLxColor colour;
    WLxLineStyle style;
  };
  const Case cases[] = {
      {"on the item", Holder::Item, kRed, kDashed},
      {"on its parent", Holder::Parent, kRed, kDashed},
      {"on a display list above", Holder::ListAbove, kRed, kDashed},
      {"nowhere: black, alpha 1, default line style", Holder::Nowhere, WLxColor(0, 0, 0, 1.0f), WLxLineStyle()},
  };
  KYxPartDoc* document = standin::NewPartDoc();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New lists for each case, since attributes set earlier would stay on the old ones.
    auto* outer = document->GetSegment()->Create<JPxDisplayList>();
    JPxDisplayList* inner = outer->AddList();
    JPxDisplayListItem* item = inner->AddItem();
    // An empty stack on the way is passed over.
    item->GetAttributes(true);
    // Nowhere also ends up as outer here, but the check below keeps anything from being set on it.
    JPxDisplayListItem* holder = c.holder == Holder::Item ? item : c.holder == Holder::Parent ? inner : outer;
    if (c.holder != Holder::Nowhere) {
      // A colour below on the outer list is hidden by the nearer one.
      if (holder != outer) QLxVrnUtils::SetDisplayListItemColor(NHeRef<JPxDisplayListItem>(outer), kBlue);
      QLxVrnUtils::SetDisplayListItemColor(NHeRef<JPxDisplayListItem>(holder), kRed);
      QLxVrnUtils::SetDisplayListItemLineStyle(NHeRef<JPxDisplayListItem>(holder), kDashed);
    }
    EXPECT_EQ(QLxVrnUtils::GetDisplayListItemColor(NHeRef<JPxDisplayListItem>(item)), c.colour);
    EXPECT_EQ(QLxVrnUtils::GetDisplayListItemLineStyle(NHeRef<JPxDisplayListItem>(item)), c.style);
  }
  // An empty reference gets the same black as an item with no colour.
  EXPECT_EQ(QLxVrnUtils::GetDisplayListItemColor(NHeRef<JPxDisplayListItem>()), WLxColor(0, 0, 0, 1.0f));
}

TEST_F(DisplayLists, SettingTwiceKeepsBothAttributesOnTheItemsStack) {
  KYxPartDoc* document = standin::NewPartDoc();
  auto* list = document->GetSegment()->Create<JPxDisplayList>();
  JPxDisplayListItem* item = list->AddItem();
  const NHeRef<JPxDisplayListItem> ref(item);
  QLxVrnUtils::SetDisplayListItemColor(ref, kRed);
  QLxVrnUtils::SetDisplayListItemLineStyle(ref, kDashed);
  QLxVrnUtils::SetDisplayListItemColor(ref, kBlue);
  QLxVrnUtils::SetDisplayListItemLineStyle(ref, kDotted);

  const auto& stack = item->GetAttributes(false)->GetAttributes();
  // Setting appends and does not replace: colours sit at 0 and 2, line styles at 1 and 3. The
  // getters return the later of each, so the last one set wins.
  ASSERT_EQ(stack.size(), 4u);
  EXPECT_EQ(NHeRef<JPxColorMaterialPrimAttr>(stack[0])->GetColor(), kRed);
  EXPECT_EQ(NHeRef<JPxColorMaterialPrimAttr>(stack[2])->GetColor(), kBlue);
  EXPECT_EQ(NHeRef<JPxColorMaterialPrimAttr>(stack[2])->GetOption(), 1);
  EXPECT_EQ(NHeRef<JPxLineStylePrimAttr>(stack[3])->GetLineStyle(), kDotted);
  for (const auto& attribute : stack) EXPECT_EQ(attribute->GetSegment(), item->GetSegment());
  EXPECT_EQ(QLxVrnUtils::GetDisplayListItemColor(ref), kBlue);
  EXPECT_EQ(QLxVrnUtils::GetDisplayListItemLineStyle(ref), kDotted);
  // Called with false, GetAttributes only looks and does not create a stack, so null proves
  // nothing was put on the list.
  EXPECT_EQ(list->GetAttributes(false), nullptr) << "the parent is not touched";
}

}  // namespace
