/*
 * Checks what ends up in a single record: names and keys, state flags, colours, finishes, body
 * overrides and surface features, and what a derived class adds through two hooks. Each test first
 * fills the occurrence data and then computes, because the walk reads that data during Compute.
 * The data holds rival or nearly matching values, such as several finishes or ids that are off by
 * one, so that a wrong choice shows in the record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/QLxAssemblySnapshot.h"
#include "platform/hj/HjRx.h"
#include "platform/hv/HVxCnstrSurfaceVisAttribute.h"
#include "platform/kn/KNxMultiBody.h"
#include "tests/document/SnapshotWorld.h"

namespace {

// A derived snapshot completing each record through the hooks.
class KeyedSnapshot : public QLxAssemblySnapshot {
 public:
  using QLxAssemblySnapshot::QLxAssemblySnapshot;

  bool GetOccurrenceFullName(const NHeRef<KNxOccurrenceRef>& occurrence, std::wstring& fullName) override {
    ++nameCalls;
    EXPECT_TRUE(occurrence.HasTarget());
    // The text arrives already filled and is changed in place: "Bolt" becomes "Top/Bolt". The
    // prefix in the record shows that the walk keeps this string.
    fullName = L"Top/" + fullName;
    return false;  // not used by the walk
  }
  void SetReferenceKeys(QLxAssemblySnapshotOccurrence& record) override {
    ++keyCalls;
    listedBefore.push_back(GetOccurrences().size());
    // Relies on the node id being filled before the hook runs: 12 gives 1200, while a hook called
    // too early would leave 0.
    record.derivedValue = static_cast<std::int64_t>(record.componentNodeId) * 100;
  }

  int nameCalls = 0;
  int keyCalls = 0;
  std::vector<std::size_t> listedBefore;  // records listed when each hook ran
};

class RecordTest : public SnapshotWorld {};

TEST_F(RecordTest, ComposesNamesAndKeysAndCallsTheHooksOncePerRecord) {
  KNxComponentInstance* sub = Instance(3, L"Frame:1", L"Frame");
  KNxComponentInstance* bolt = Instance(12, L"Bolt:2", L"Bolt");
  bolt->SetAnyAdaptive(true);
  // A path of two levels. The record takes its name and node id from the last instance, while the
  // passive key joins the ids of both, giving 3/12.
  KNxOccurrenceRefData& data = standin::AddOccurrence(assembly, {sub, bolt}, part);
  data.transform(0, 3) = 25.0;
  // The word is 0x804, with bits 2 and 11 set and bit 1 clear, which is what the three state bit
  // checks below expect.
  data.stateWord = 0x800 | 0x4;
  data.sectionable = true;
  Occurrence(4, L"Plate:1");

  KeyedSnapshot snapshot(doc, L"", L"");
  ASSERT_TRUE(snapshot.Compute());
  ASSERT_EQ(Names(snapshot), (std::vector<std::wstring>{L"Bolt:2", L"Plate:1"}));
  // Read before the second Compute, which runs the hooks again and would bring both counts to 4.
  EXPECT_EQ(snapshot.nameCalls, 2);
  EXPECT_EQ(snapshot.keyCalls, 2);
  // Each record is appended after its hooks; a new computation starts empty.
  ASSERT_TRUE(snapshot.Compute());
  EXPECT_EQ(snapshot.listedBefore, (std::vector<std::size_t>{0, 1, 0, 1}));

  // Taken only after the second Compute, since a new computation replaces the records a reference
  // would point to.
  const QLxAssemblySnapshotOccurrence& record = snapshot.GetOccurrences().front();
  EXPECT_EQ(record.cachedComponentName, L"Bolt");
  EXPECT_EQ(record.passiveName, L"Bolt:2, PassiveKey=3/12");
  EXPECT_EQ(record.displayKey, record.passiveName);
  // Built on the component name "Bolt", not on the occurrence name "Bolt:2" that the passive name
  // starts with.
  EXPECT_EQ(record.fullName, L"Top/Bolt");
  EXPECT_EQ(record.derivedValue, 1200);
  EXPECT_EQ(record.componentNodeId, 12u);
  EXPECT_EQ(record.transform(0, 3), 25.0);
  EXPECT_TRUE(record.stateBit11);
  EXPECT_TRUE(record.stateBit2);
  EXPECT_FALSE(record.stateBit1);
  EXPECT_TRUE(record.sectionable);
  EXPECT_TRUE(record.adaptive);
  EXPECT_EQ(record.leafDocument, part);
  EXPECT_EQ(record.passivePath, KNxPassiveOccPath({3, 12}));
  EXPECT_EQ(record.occurrencePath.GetInstances().size(), 2u);
  EXPECT_TRUE(record.occurrenceRef.HasTarget());
}

TEST_F(RecordTest, TakesColourOverrideOrOwnStyleAndVisibility) {
  struct Case {
    const char* label;
    bool override;
    bool visible;
    std::wstring style;
    LONG code1, code2;
  };
  const Case cases[] = {
      {"Override", true, true, L"Red", 1, 5},
      {"OwnStyle", false, false, L"Steel", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    standin::Reset();
    SetUp();
    KNxOccurrenceRefData& data = Occurrence(7, L"Occ");
    data.colorStyleName = L"Steel";
    data.hasColorOverride = c.override;
    // The override fields are filled in both cases. OwnStyle thus also shows that they are ignored
    // while the override flag is off: the codes are then 2 and 0, not 1 and 5.
    data.overrideStyleName = L"Red";
    data.overrideCode1 = 1;
    data.overrideCode2 = 5;
    data.visible = c.visible;
    QLxAssemblySnapshot snapshot(doc, L"", L"");
    ASSERT_TRUE(snapshot.Compute());
    ASSERT_EQ(snapshot.GetOccurrences().size(), 1u);
    const auto& record = snapshot.GetOccurrences().front();
    EXPECT_EQ(record.hasColorOverride, c.override);
    EXPECT_EQ(record.colorStyleName, c.style);
    EXPECT_EQ(record.colorOverrideCode1, c.code1);
    EXPECT_EQ(record.colorOverrideCode2, c.code2);
    EXPECT_EQ(record.visible, c.visible);
  }
}

TEST_F(RecordTest, BodyOccurrenceTakesFirstFinishOfKindZeroAndTheBodyOverride) {
  KNxOccurrenceRefData& data = Occurrence(7, L"Occ");
  data.bodyOccurrence = true;
  data.bodyNumber = 40;
  // The second value is the kind. The first finish has kind 1 and is passed over; of the two with
  // kind 0 the earlier one wins, which gives 0x222 and "Gloss".
  data.finishes = {{0x111u, 1, L"Texture"}, {0x222u, 0, L"Gloss"}, {0x333u, 0, L"Matte"}};
  HJxAssmDoc* overriding = standin::NewAssemblyDoc(L"C:\\Work\\Weldment.vha");
  KNxAssembly* overridingAssembly = standin::NewSnapshotAssembly(overriding);
  auto* bodyOverride = doc->GetSegment()->Create<HjRxBodyOverride>(91);
  // Registered under the passive path of the occurrence, which is how the walk finds it. The
  // record then gets the overriding assembly's document, the path {5}, and the override's id 91 as
  // its local body id.
  standin::ModelingAssembly(doc)->AddOverride(data.passivePath, NHeRef<KNxAssembly>(overridingAssembly),
                                              KNxPassiveOccPath({5}), NHeRef<HjRxBodyOverride>(bodyOverride));
  // A second body occurrence without override or finish.
  KNxOccurrenceRefData& plain = Occurrence(8, L"Plain");
  plain.bodyOccurrence = true;

  QLxAssemblySnapshot snapshot(doc, L"", L"");
  snapshot.SetIncludeSolids(true);
  ASSERT_TRUE(snapshot.Compute());
  ASSERT_EQ(snapshot.GetOccurrences().size(), 2u);
  const auto& record = snapshot.GetOccurrences()[0];
  EXPECT_TRUE(record.hasFinishColor);
  EXPECT_EQ(record.finishColorName, L"Gloss");
  EXPECT_EQ(record.finishColorValue, 0x222u);
  EXPECT_TRUE(record.affectedByOverride);
  EXPECT_EQ(record.overrideDocument, overriding);
  EXPECT_EQ(record.overridePassivePath, KNxPassiveOccPath({5}));
  EXPECT_EQ(record.localBodyId, 91u);

  const auto& other = snapshot.GetOccurrences()[1];
  EXPECT_FALSE(other.hasFinishColor);
  EXPECT_TRUE(other.finishColorName.empty());
  EXPECT_FALSE(other.affectedByOverride);
  EXPECT_EQ(other.overrideDocument, nullptr);
  EXPECT_EQ(other.localBodyId, 0u);
}

// Surface bodies named after the feature that made them.
TEST_F(RecordTest, SurfaceBodyNamesInAndOutsideAMultiBody) {
  struct Case {
    const char* label;
    ULONG bodyNumber;
    ULONG sourceNodeId;
    bool hideSurfaces;
    std::wstring feature;
    bool multiBody;
    ULONG multiBodyId;
  };
  // A multi-body is used only if both ids fit: the source node must be the multi-body, 60, and the
  // body number must be one of its wrappers, 61. Number 62 fails the second test and source 59 the
  // first, and neither gets a feature name.
  const Case cases[] = {
      {"OwnBody", 50, 0, false, L"Boundary1", false, 0},
      {"InMultiBody", 61, 60, false, L"Extrude2", true, 60},
      {"WrapperNotInMultiBody", 62, 60, false, L"", false, 0},
      {"OtherSource", 61, 59, false, L"", false, 0},
      {"SurfacesHidden", 50, 0, true, L"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    standin::Reset();
    SetUp();
    KNxFragment* fragment = part->GetPart()->GetFragment();
    auto* own = part->GetSegment()->Create<KNxBody>(50, part);
    own->SetBodyKind(2);
    auto* multi = part->GetSegment()->Create<KNxMultiBody>(60, part);
    multi->SetBodyKind(2);
    multi->AddWrapperNodeId(61);
    // The two features have different names, so the name in the record tells whether it was found
    // through the plain body 50 or through multi-body 60.
    KNxFeature* boundary = standin::AddFeature(fragment, 10, L"Boundary1", own);
    boundary->SetSurfaceFeature(true);
    KNxFeature* extrude = standin::AddFeature(fragment, 11, L"Extrude2", multi);
    extrude->SetSurfaceFeature(true);
    // Hiding surfaces affects the feature name only: the occurrence is still listed and still
    // marked as a surface body.
    if (c.hideSurfaces)
      part->GetSceneRoot()->GetAttributeStack(true)->Push(std::make_unique<HVxCnstrSurfaceVisAttribute>(0));

    KNxOccurrenceRefData& data = Occurrence(7, L"Occ");
    data.bodyOccurrence = true;
    data.bodyStateWord = 0x4000000;
    data.bodyNumber = c.bodyNumber;
    data.sourceNodeId = c.sourceNodeId;
    // The same body is attached in all cases, yet number 61 yields "Extrude2". The ids decide
    // which feature is named, not this reference.
    data.body = NHeRef<KNxBody>(own);
    QLxAssemblySnapshot snapshot(doc, L"", L"");
    // With only the second switch on, the surface body is listed although solids are left out.
    snapshot.SetIncludeEntities(false, true, false);
    ASSERT_TRUE(snapshot.Compute());
    ASSERT_EQ(snapshot.GetOccurrences().size(), 1u);
    const auto& record = snapshot.GetOccurrences().front();
    EXPECT_TRUE(record.surfaceBody);
    EXPECT_EQ(record.surfaceFeatureName, c.feature);
    EXPECT_EQ(record.multiBodySurface, c.multiBody);
    EXPECT_EQ(record.multiBodyNodeId, c.multiBodyId);
  }
}

}  // namespace
