#include "platform/nhe/NHeRef.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/nhe/NHeDb.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"

namespace {

struct Style : NHeIDed {};
struct RenderStyle : Style {};
struct Attribute : NHeIDed {};
// A class whose stored-object part is not its first base, so that a view of it
// must move the pointer.
struct Tagged {
  virtual ~Tagged() = default;
  long tag = 7;
};
// Style follows Tagged in the layout, so a Style pointer to such an object differs from the
// pointer to the whole object.
struct TaggedStyle : Tagged, Style {};

class NHeRefs : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  NHeDb db{L"Part1"};
  // Bound from db, so it must stay declared after it; members are initialised in declaration
  // order.
  NHeSegment& segment = *db.GetMainSegment();
};

// The target of a typed view; HasTarget must agree with it.
template <class U>
const void* viewTarget(const NHeRef<NHeIDed>& ref) {
  // Returning the target as a plain address gives every instantiation one signature, which lets
  // the case table hold them as function pointers.
  NHeRef<U> view(ref);
  EXPECT_EQ(view.HasTarget(), view.GetTarget() != nullptr);
  return view.GetTarget();
}

TEST_F(NHeRefs, TypedViewHasTargetOnlyForObjectsOfThatClass) {
  RenderStyle* render = segment.Create<RenderStyle>();
  Style* plain = segment.Create<Style>();
  TaggedStyle* tagged = segment.Create<TaggedStyle>();
  auto ownTagged = std::make_unique<TaggedStyle>();  // made outside any segment
  KYxPartDoc* part = standin::NewPartDoc(L"C:\\p.vhp");
  HJxAssmDoc* assembly = standin::NewAssemblyDoc(L"C:\\a.vha");

  struct Case {
    const char* what;
    NHeIDed* object;
    const void* (*view)(const NHeRef<NHeIDed>&);
    const void* expected;
  };
  // Expected values are raw addresses. For the tagged style seen as Style, the cast moves the
  // pointer to the Style part before it becomes a void pointer, so a view that merely
  // reinterpreted the address would fail.
  const Case cases[] = {
      {"render style as Style", render, &viewTarget<Style>, render},
      {"render style as RenderStyle", render, &viewTarget<RenderStyle>, render},
      {"plain style as RenderStyle", plain, &viewTarget<RenderStyle>, nullptr},
      {"style as Attribute", render, &viewTarget<Attribute>, nullptr},
      {"tagged style as TaggedStyle", tagged, &viewTarget<TaggedStyle>, tagged},
      {"tagged style as Style", tagged, &viewTarget<Style>, static_cast<Style*>(tagged)},
      {"tagged style as RenderStyle", tagged, &viewTarget<RenderStyle>, nullptr},
      {"unowned tagged style as TaggedStyle", ownTagged.get(), &viewTarget<TaggedStyle>, ownTagged.get()},
      {"render style as TaggedStyle", render, &viewTarget<TaggedStyle>, nullptr},
      {"part as KYxPartDoc", part, &viewTarget<KYxPartDoc>, part},
      {"part as YKxSceneDoc", part, &viewTarget<YKxSceneDoc>, part},
      {"assembly as KYxPartDoc", assembly, &viewTarget<KYxPartDoc>, nullptr},
      {"assembly as HJxAssmDoc", assembly, &viewTarget<HJxAssmDoc>, assembly},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.view(NHeRef<NHeIDed>(c.object)), c.expected);
  }
  // A view of a failed view stays empty.
  EXPECT_FALSE(NHeRef<KYxPartDoc>(NHeRef<HJxAssmDoc>(NHeRef<NHeIDed>(part))).HasTarget());
}

TEST_F(NHeRefs, DeletedObjectLeavesEveryReferenceAndViewEmpty) {
  RenderStyle* style = segment.Create<RenderStyle>();
  NHeRef<RenderStyle> ref(style);
  NHeRef<Style> view(ref);
  // Read while the object is alive, to compare with what the reference reports after the deletion.
  const std::uint64_t serial = ref.GetSerial();

  ASSERT_TRUE(segment.Delete(style));
  EXPECT_FALSE(ref.HasTarget());
  EXPECT_EQ(ref.GetTarget(), nullptr);
  EXPECT_FALSE(view.HasTarget());
  EXPECT_FALSE(NHeRef<Style>(ref).HasTarget());  // a view made afterwards
  // It keeps its place among keys, but a view of nothing is plain empty.
  EXPECT_EQ(ref.GetSerial(), serial);
  EXPECT_EQ(NHeRef<Style>(ref).GetSerial(), 0u);

  // Only the owning segment deletes an object.
  Style* other = segment.Create<Style>();
  // A segment that does not own the object must refuse and leave it alive, which the next line
  // confirms through a new reference.
  EXPECT_FALSE(db.CreateSegment()->Delete(other));
  EXPECT_TRUE(NHeRef<Style>(other).HasTarget());
}

TEST_F(NHeRefs, ObjectsDieWithTheirSegmentAndDocumentsWithTheirDatabase) {
  KYxPartDoc* part = standin::NewPartDoc();
  // A style of the document lives in the document's own segment.
  Style* style = part->GetSegment()->Create<Style>();
  EXPECT_EQ(part->GetSegment(), part->GetNHeDb()->GetMainSegment());
  EXPECT_EQ(style->GetSegment(), part->GetSegment());
  NHeRef<Style> styleRef(style);
  NHeRef<KYxPartDoc> partRef(part);

  // Closing the document must take its segment's objects with it, so both the style and the
  // document itself are gone for their references.
  ASSERT_TRUE(standin::CloseDocument(part));
  EXPECT_FALSE(styleRef.HasTarget());
  EXPECT_FALSE(partRef.HasTarget());
}

TEST_F(NHeRefs, MapKeyedByReferencesIteratesInCreationOrderNotAddressOrder) {
  // Slots in address order; objects created in another order.
  std::optional<Style> slots[4];
  // Slot 2 is filled first and slot 1 last, so creation order differs from the array's address
  // order 0, 1, 2, 3.
  const int creationOrder[] = {2, 0, 3, 1};
  for (int slot : creationOrder) slots[slot].emplace();

  std::map<NHeRef<Style>, int> bySlot;
  // Insertion uses a third order, 1, 3, 0, 2. Only sorting by creation gives 2, 0, 3, 1 on
  // iteration; sorting by address would give 0, 1, 2, 3.
  for (int slot : {1, 3, 0, 2}) bySlot[NHeRef<Style>(&*slots[slot])] = slot;
  std::vector<int> iterated;
  for (const auto& [ref, slot] : bySlot) iterated.push_back(slot);
  EXPECT_EQ(iterated, std::vector<int>(std::begin(creationOrder), std::end(creationOrder)));
}

TEST_F(NHeRefs, ReferencesCompareByObjectAcrossViews) {
  RenderStyle* a = segment.Create<RenderStyle>();
  RenderStyle* b = segment.Create<RenderStyle>();
  NHeRef<RenderStyle> refA(a);
  NHeRef<Style> viewA(refA);
  NHeRef<NHeIDed> anyA(a);

  EXPECT_TRUE(refA == viewA);
  EXPECT_TRUE(viewA == anyA);
  EXPECT_FALSE(refA == NHeRef<RenderStyle>(b));
  // Holds because a was created before b; swapping the two Create calls would reverse it.
  EXPECT_TRUE(refA < NHeRef<RenderStyle>(b));
  EXPECT_TRUE(NHeRef<Style>() < viewA);  // empty sorts first
  // Two empty references are equal even when their types are unrelated.
  EXPECT_TRUE(NHeRef<Style>() == NHeRef<Attribute>(nullptr));
}

}  // namespace
