/*
 * Exercises how imported wires and 3D sketches are gathered per part document, turned into
 * collectors by make requests, and entered afterwards when a single part was involved. The tests
 * gather through QLxVrnUtils, which keeps one shared helper with a list of entries, then run a
 * create call and compare the journal with the expected request lines. A create call empties that
 * list, so a loop that creates again must gather again first. Entering comes last, because
 * creation is what remembers the part to enter. The final test covers a separate path that puts
 * bodies straight into a part's construction environment.
 */
#include <gtest/gtest.h>

#include "document/VrnDocumentFixture.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/kn/KNxTranslatorCreateIFOHelper.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/OwControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// Two imported parts: Part1 with two wires, Part2 with one 3D sketch (shown by
// scene node 31). Part1 was made first, so it comes first in the info list.
class ImportFileObjects : public VrnDocumentFixture {
 protected:
  // The base set-up has to run before any document is made. The titles Part1 and Part2 follow the
  // order of creation, and the expected journal lines contain them, so swapping these two calls
  // would break the comparisons.
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    part1 = standin::NewPartDoc();
    part2 = standin::NewPartDoc();
    wire1 = standin::NewWire({{0, 0, 0}, {1, 0, 0}});
    wire2 = standin::NewWire({{0, 0, 0}, {0, 1, 0}});
  }
  // ASSERT_TRUE inside these void helpers leaves just the helper, not the test that called it. A
  // failed gathering is reported, but the test goes on.
  void GatherBoth() {
    GatherWires(part1);
    GatherSketch(part2);
  }
  // Two wires under one document share one entry, hence "wires=2" in the request line. The name is
  // set per document too, and the title in it tells the parts apart in the journal.
  void GatherWires(KYxPartDoc* document) {
    ASSERT_TRUE(QLxVrnUtils::AddWireToIFOHelper(document, wire1));
    ASSERT_TRUE(QLxVrnUtils::AddWireToIFOHelper(document, wire2));
    ASSERT_TRUE(QLxVrnUtils::SetIFONameToIFOHelper(document, L"Wires of " + document->GetTitle()));
  }
  // The sketch goes directly to the helper, while wires go through AddWireToIFOHelper. Its scene
  // node is registered under the sketch tag so that creation can find and update it, which shows
  // up as "JPxSceneNode::Update 31 0 6".
  void GatherSketch(KYxPartDoc* document) {
    KNxSketch3d* sketch = standin::AddImportedSketch(QLxVrnUtils::GetCreateIFOHelper(), document, 9);
    sketchNode = standin::AddSceneNode(sketch, kJPxSketch3dTag, 31);
    ASSERT_TRUE(QLxVrnUtils::SetIFONameToIFOHelper(document, L"Sketch of " + document->GetTitle()));
  }
  // The filter takes in stitch requests and automatic entering as well as make requests, so an
  // unwanted stitch or entry during creation would also break an exact comparison.
  static std::vector<std::string> IFOCalls() {
    return JournalLines({"Execute JOWx", "Execute OWx", "JPxSceneNode::Update", "AutoEnterIFO"});
  }
  static KNxTranslatorCreateIFOHelper* Helper() { return QLxVrnUtils::GetCreateIFOHelper(); }

  KYxPartDoc* part1 = nullptr;
  KYxPartDoc* part2 = nullptr;
  PYxBODY wire1;
  PYxBODY wire2;
  JPxSceneNode* sketchNode = nullptr;
};

TEST_F(ImportFileObjects, HelperMakesOneNamedCollectorPerPartInPartOrder) {
  GatherBoth();
  EXPECT_TRUE(QLxVrnUtils::CreateIFOViaHelper(false));
  EXPECT_EQ(IFOCalls(), (std::vector<std::string>{
                            "Execute JOWxMakeIFORequest(name=Wires of Part1, wires=2, sketches=0, 0)",
                            "Execute JOWxMakeIFORequest(name=Sketch of Part2, wires=0, sketches=1, 0)",
                            "JPxSceneNode::Update 31 0 6",
                        }));
  EXPECT_TRUE(Helper()->GetInfoList().empty());
  EXPECT_FALSE(Helper()->GetPartDocWithIFO().HasTarget()) << "two parts: none to enter";
  // With two parts no target was remembered, so this call has nothing to enter and must leave no
  // trace in the journal.
  QLxVrnUtils::AutoEnterIFO();
  EXPECT_FALSE(standin::JournalHas("AutoEnterIFO"));
}

TEST_F(ImportFileObjects, AFailedEntryMakesTheResultFalseAndTheOthersStillRun) {
  struct Case {
    const char* name;
    const char* failure;
  };
  const Case cases[] = {
      {"the make request fails", "JOWxMakeIFORequest"},
      {"the make request yields no collector", "JOWxMakeIFORequest::GetIFOCollector"},
  };
  // Creation empties the list even after a failure, so both parts are gathered anew for each row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::ClearJournal();
    GatherBoth();
    // The armed failure hits one call. Part1 is first in the list and takes it, so the line for
    // Part2 shows that the loop carried on, while the overall result still turns false.
    standin::FailNext(c.failure);
    EXPECT_FALSE(QLxVrnUtils::CreateIFOViaHelper(false));
    EXPECT_TRUE(JournalHasLine("Execute JOWxMakeIFORequest(name=Sketch of Part2, wires=0, sketches=1, 0)"));
    EXPECT_TRUE(Helper()->GetInfoList().empty());
    EXPECT_TRUE(standin::ShownHostMessages().empty()) << "the failed request's messages are dropped";
  }
}

TEST_F(ImportFileObjects, SinglePartIsRememberedForEnteringUnlessStitchingFails) {
  struct Case {
    const char* name;
    bool autoStitch;
    int stitchedBodies;
    const char* failure;
    bool result, stitchRan, homeViewSet, entered;
  };
  // A stitch request that fails leaves no Execute line, so stitchRan is false in that row although
  // stitching was asked for. Its collector was made, yet the part is not remembered for entering.
  // Stitching that adds no bodies still counts as success, but leaves the home view alone.
  const Case cases[] = {
      {"no stitching", false, 0, nullptr, true, false, false, true},
      {"stitching adds bodies: home view set", true, 1, nullptr, true, true, true, true},
      {"stitching adds nothing", true, 0, nullptr, true, true, false, true},
      {"stitching fails", true, 1, "OWxAutoStitchRequest", false, false, false, false},
      {"no collector: nothing to stitch", true, 1, "JOWxMakeIFORequest::GetIFOCollector", false, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting restarts the numbering, so the new document is called Part1 again in each row.
    // Deleting the helper drops the part remembered by the row before, which would otherwise be
    // entered in the rows that expect no entry.
    standin::Reset();
    QLxVrnUtils::DeleteCreateIFOHelper();
    KYxPartDoc* document = standin::NewPartDoc();
    standin::AddSceneBox(document, HyGeBox3d({0, 0, 0}, {1, 1, 1}));
    GatherWires(document);
    standin::SetAutoStitchBodies(c.stitchedBodies);
    if (c.failure) standin::FailNext(c.failure);

    EXPECT_EQ(QLxVrnUtils::CreateIFOViaHelper(c.autoStitch), c.result);
    EXPECT_EQ(JournalHasLine("Execute OWxAutoStitchRequest(collector=Wires of Part1)"), c.stitchRan);
    NQxViewOrientation orientation;
    document->GetViewOrientation(orientation);
    EXPECT_EQ(orientation.IsHomeViewSetByUser(), c.homeViewSet);
    EXPECT_TRUE(standin::ShownHostMessages().empty());

    QLxVrnUtils::AutoEnterIFO();
    EXPECT_EQ(JournalHasLine("AutoEnterIFO Part1 Wires of Part1"), c.entered);
  }
}

TEST_F(ImportFileObjects, EntriesWithNothingGatheredAreSkipped) {
  // Setting a name is enough to make an entry for Part1, though it holds no wires or sketches. It
  // yields no request, but it still counts as a second entry, so Part2 is not remembered as a
  // single part.
  ASSERT_TRUE(QLxVrnUtils::SetIFONameToIFOHelper(part1, L"Empty"));
  GatherWires(part2);
  EXPECT_TRUE(QLxVrnUtils::CreateIFOViaHelper(false));
  EXPECT_EQ(IFOCalls(), (std::vector<std::string>{
                            "Execute JOWxMakeIFORequest(name=Wires of Part2, wires=2, sketches=0, 0)"}));
  EXPECT_FALSE(Helper()->GetPartDocWithIFO().HasTarget()) << "the list held two entries";
}

TEST_F(ImportFileObjects, SketchCollectorsAreMadeOnlyForPartsWithSketches) {
  struct Case {
    const char* name;
    const char* failure;
    bool result, created, ran;
  };
  const Case cases[] = {
      {"made", nullptr, true, true, true},
      {"the request fails", "JOWxMakeIFORequest", false, false, false},
      {"no collector", "JOWxMakeIFORequest::GetIFOCollector", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::ClearJournal();
    GatherBoth();
    if (c.failure) standin::FailNext(c.failure);
    // The flag starts as the opposite of the expected value, so the check passes only if the call
    // really writes it, on failure too.
    bool created = !c.created;
    EXPECT_EQ(QLxVrnUtils::CreateIFOWith3DSketch(created), c.result);
    EXPECT_EQ(created, c.created);
    // Part1's wires are not made into a collector this way.
    EXPECT_EQ(JournalLines({"Execute JOWx"}),
              c.ran ? std::vector<std::string>{"Execute JOWxMakeIFORequest(name=Sketch of Part2, wires=0, sketches=1, 0)"}
                    : std::vector<std::string>{});
    // Part1's wires were passed over, yet they are dropped from the list along with the sketch
    // entry. A later create call would not find them.
    EXPECT_TRUE(Helper()->GetInfoList().empty());
    EXPECT_TRUE(standin::ShownHostMessages().empty());
  }
}

TEST_F(ImportFileObjects, AutoEnterOnlyFromAPartDocumentOrNone) {
  struct Case {
    const char* name;
    int active;  // 0 none, 1 the part, 2 an assembly
    bool entered;
  };
  // One creation serves the three rows. The second row enters again, which shows that AutoEnterIFO
  // does not use up the remembered part.
  const Case cases[] = {{"no active document", 0, true}, {"the part is active", 1, true},
                        {"an assembly is active", 2, false}};
  HJxAssmDoc* assembly = standin::NewAssemblyDoc();
  GatherWires(part1);
  ASSERT_TRUE(QLxVrnUtils::CreateIFOViaHelper(false));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::ClearJournal();
    // The cast gives both branches a common type, since a part pointer and an assembly pointer do
    // not convert to each other.
    standin::SetActiveDocument(c.active == 0 ? nullptr : c.active == 1 ? static_cast<YKxSceneDoc*>(part1) : assembly);
    QLxVrnUtils::AutoEnterIFO();
    EXPECT_EQ(JournalHasLine("AutoEnterIFO Part1 Wires of Part1"), c.entered);
  }
}

TEST_F(ImportFileObjects, GatheringNeedsADocumentAndDeletingStartsAfresh) {
  EXPECT_FALSE(QLxVrnUtils::AddWireToIFOHelper(nullptr, wire1));
  EXPECT_FALSE(QLxVrnUtils::SetIFONameToIFOHelper(nullptr, L"x"));
  GatherWires(part1);
  ASSERT_TRUE(QLxVrnUtils::CreateIFOViaHelper(false));
  // At this point Part1 is remembered for entering and Part2 waits in the list, so deleting has
  // both kinds of state to discard. The next Helper() call then yields a fresh helper.
  GatherWires(part2);
  QLxVrnUtils::DeleteCreateIFOHelper();
  EXPECT_TRUE(Helper()->GetInfoList().empty());
  EXPECT_FALSE(Helper()->GetPartDocWithIFO().HasTarget());

  EXPECT_EQ(QLxVrnUtils::GetIFOName(), L"");
  EXPECT_FALSE(QLxVrnUtils::GetIsCreateIFO());
  QLxVrnUtils::SetIFOName(L"Imported");
  QLxVrnUtils::SetIsCreateIFO(true);
  EXPECT_EQ(QLxVrnUtils::GetIFOName(), L"Imported");
  EXPECT_TRUE(QLxVrnUtils::GetIsCreateIFO());
}

TEST_F(ImportFileObjects, BodiesAreAddedToTheConstructionEnvironmentInOrder) {
  struct Case {
    const char* name;
    bool initializedBefore;
    std::vector<PYxBODY> bodies;
    const char* failure;
    bool result;
    std::vector<std::string> calls;
    std::vector<PYxBODY> rootHolds;
  };
  // Kernel tags are given out at run time, so the expected line is built from the body's own tag.
  auto added = [](const PYxBODY& body) {
    return "Execute YWxAddEntitiesRequest(body=" + std::to_string(PYxEntityTag(body)) + ", 1)";
  };
  // With no bodies the environment is initialised but the construction folder is not set up. In
  // the row where adding fails, the armed failure hits wire1 alone; wire2 would have been added
  // had the loop gone on, so the empty root shows that it stopped.
  const Case cases[] = {
      {"bodies into a new environment", false, {wire1, wire2}, nullptr, true,
       {"YWxExplicitEnv::Initialize", "YWxExplicitEnv::InitializeConstructionFolder", added(wire1), added(wire2)},
       {wire1, wire2}},
      {"no bodies", false, {}, nullptr, true, {"YWxExplicitEnv::Initialize"}, {}},
      {"an initialised environment", true, {wire1}, nullptr, true,
       {"YWxExplicitEnv::InitializeConstructionFolder", added(wire1)}, {wire1}},
      {"the first failure stops", false, {wire1, wire2}, "YWxAddEntitiesRequest", false,
       {"YWxExplicitEnv::Initialize", "YWxExplicitEnv::InitializeConstructionFolder"}, {}},
      {"no root collector", false, {wire1}, "YWxExplicitEnv::GetRootCollector", false,
       {"YWxExplicitEnv::Initialize", "YWxExplicitEnv::InitializeConstructionFolder"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* document = standin::NewPartDoc();
    // This must come before the journal is cleared, or its Initialize line would be counted among
    // the calls under test.
    if (c.initializedBefore) document->GetExplicitEnv()->Initialize();
    standin::ClearJournal();
    if (c.failure) standin::FailNext(c.failure);
    EXPECT_EQ(QLxVrnUtils::AddWiresToCE(document, c.bodies), c.result);
    EXPECT_EQ(JournalLines({"YWxExplicitEnv::", "Execute YWx"}), c.calls);
    // An armed failure of GetRootCollector was already used up by AddWiresToCE, so this lookup
    // succeeds in that row too.
    NHeRef<YWxCollector> root = document->GetExplicitEnv()->GetRootCollector();
    ASSERT_TRUE(root.HasTarget());
    EXPECT_EQ(root->GetEntities(), c.rootHolds);
  }
  EXPECT_FALSE(QLxVrnUtils::AddWiresToCE(nullptr, {wire1}));
}

}  // namespace
