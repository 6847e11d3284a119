/*
 * Drives the preparation of a snapshot's host objects and reads from the service journal which
 * host calls were made, and in what order. A first run creates the snapshot object, looks up a
 * named positional representation, computes, and applies a named design view; later runs repeat
 * only the steps that a changed name or a refresh flag calls for. The journal is cleared just
 * before the step under test, so the expected lines cover that step alone. Further tests look at
 * what is left in the snapshot afterwards: section data, entity switches, and the names taken from
 * an explosion.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/QLxAssemblySnapshot.h"
#include "platform/hv/HVxDVViewSectionModifier.h"
#include "platform/standin/ZoxControls.h"
#include "platform/yk/QJxExplosionDoc.h"
#include "tests/document/SnapshotWorld.h"

namespace {

using Lines = std::vector<std::string>;

class PrepareTest : public SnapshotWorld {};

// A value other than nil, so that a state id read back from the host object can be told from the
// one used when no representation is named.
const ZOxGUID kClosedState = {0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};

// Each failing step answers false and leaves the later steps undone.
TEST_F(PrepareTest, EachFailingStepAnswersFalseAndStopsThere) {
  struct Case {
    const char* label;
    std::function<void(PrepareTest&, QLxAssemblySnapshot&)> arrange;
    Lines calls;
  };
  // These lists show how far preparation got. A failing call is itself journalled, so `find` is
  // expected both when the lookup fails and when the scratch partition after it is refused.
  const Lines create = {"WNxAssemblySnapshot::Create 0 0 0"};
  const Lines find = {"WNxAssemblySnapshot::Create 0 0 0", "WNxAssembly::FindPositionalRep Closed"};
  const Lines compute = {"WNxAssemblySnapshot::Create 0 0 0", "WNxAssembly::FindPositionalRep Closed",
                         "WNxAssemblySnapshot::Compute 0"};
  const Case cases[] = {
      {"NoDocument", [](PrepareTest&, QLxAssemblySnapshot& s) { s = QLxAssemblySnapshot(); }, {}},
      {"NoAssemblyService", [](PrepareTest& t, QLxAssemblySnapshot&) { standin::SetAssemblyServices(t.doc, false, true); }, {}},
      {"NoSnapshotService", [](PrepareTest& t, QLxAssemblySnapshot&) { standin::SetAssemblyServices(t.doc, true, false); }, {}},
      {"SnapshotsUnavailable",
       [](PrepareTest& t, QLxAssemblySnapshot&) { standin::SetAssemblyServices(t.doc, true, true, false); }, {}},
      {"NoAssembly", [](PrepareTest& t, QLxAssemblySnapshot&) { standin::NewDocComponent(t.doc); }, {}},
      {"NoModelingAssembly", [](PrepareTest& t, QLxAssemblySnapshot&) { standin::RemoveModelingAssembly(t.doc); }, {}},
      {"CreateFails", [](PrepareTest&, QLxAssemblySnapshot&) { standin::FailNext("WNxAssemblySnapshot::Create"); },
       create},
      {"UnknownPositionalRep", [](PrepareTest&, QLxAssemblySnapshot& s) { s.SetPositionalRep(L"Open"); },
       {"WNxAssemblySnapshot::Create 0 0 0", "WNxAssembly::FindPositionalRep Open"}},
      {"FindFails", [](PrepareTest&, QLxAssemblySnapshot&) { standin::FailNext("WNxAssembly::FindPositionalRep"); },
       find},
      {"NoScratchPartition",
       [](PrepareTest&, QLxAssemblySnapshot&) { standin::FailNext("PYxScratchPartition::GetScratchPartition"); }, find},
      {"ComputeFails", [](PrepareTest&, QLxAssemblySnapshot&) { standin::FailNext("WNxAssemblySnapshot::Compute"); },
       compute},
      {"ApplyFails",
       [](PrepareTest&, QLxAssemblySnapshot&) { standin::FailNext("WNxAssemblySnapshot::ApplyDesignView"); },
       {"WNxAssemblySnapshot::Create 0 0 0", "WNxAssembly::FindPositionalRep Closed",
        "WNxAssemblySnapshot::Compute 0", "WNxAssemblySnapshot::ApplyDesignView Cut"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The cases take services, or the assembly, away from the document, so each one starts from a
    // rebuilt world. The snapshot is constructed after SetUp because it takes the current `doc`.
    standin::Reset();
    SetUp();
    // Only "Closed" is registered, so the case that asks for "Open" gets as far as the lookup and
    // fails there, before any Compute.
    standin::AddPositionalRep(doc, L"Closed", kClosedState);
    QLxAssemblySnapshot snapshot(doc, L"Cut", L"Closed");
    // Arranging comes after construction, so that a case can change the snapshot's names or
    // replace it by a blank one.
    c.arrange(*this, snapshot);
    standin::ClearJournal();
    // Both refresh flags are off. With no host object yet, the steps are due anyway.
    EXPECT_FALSE(snapshot.PrepareSnapshotObjects(false, false));
    EXPECT_EQ(ServiceCalls(), c.calls);
    EXPECT_FALSE(snapshot.IsSectionDataValid());
    EXPECT_TRUE(standin::ShownHostMessages().empty());  // what the host said was dropped
  }
}

TEST_F(PrepareTest, RecomputesOnlyWhenThePositionalRepresentationChanges) {
  standin::AddPositionalRep(doc, L"Closed", kClosedState);
  standin::AddPositionalRep(doc, L"Open", ZOxGUID{7, 7, 7, {7}});
  QLxAssemblySnapshot snapshot(doc, L"", L"Closed");
  struct Step {
    const char* label;
    std::function<bool(QLxAssemblySnapshot&)> run;
    Lines calls;
  };
  // The steps share one snapshot and build on each other, so their order matters. Create appears
  // in the first list only: later steps recompute the existing object, and a refresh repeats the
  // lookup as well as the computation.
  const Step steps[] = {
      {"First", [](QLxAssemblySnapshot& s) { return s.Compute(); },
       {"WNxAssemblySnapshot::Create 0 0 0", "WNxAssembly::FindPositionalRep Closed",
        "WNxAssemblySnapshot::Compute 0"}},
      {"Again", [](QLxAssemblySnapshot& s) { return s.Compute(); }, {}},
      {"SameName",
       [](QLxAssemblySnapshot& s) {
         s.SetPositionalRep(L"Closed");
         return s.Compute();
       },
       {}},
      {"Refresh", [](QLxAssemblySnapshot& s) { return s.PrepareSnapshotObjects(false, true); },
       {"WNxAssembly::FindPositionalRep Closed", "WNxAssemblySnapshot::Compute 0"}},
      {"OtherName",
       [](QLxAssemblySnapshot& s) {
         s.SetPositionalRep(L"Open");
         return s.Compute();
       },
       {"WNxAssembly::FindPositionalRep Open", "WNxAssemblySnapshot::Compute 0"}},
      {"NoName",
       [](QLxAssemblySnapshot& s) {
         // An empty name needs no lookup but is still a change from "Open", so exactly one Compute
         // is journalled.
         s.SetPositionalRep(L"");
         return s.Compute();
       },
       {"WNxAssemblySnapshot::Compute 0"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    standin::ClearJournal();
    EXPECT_TRUE(step.run(snapshot));
    EXPECT_EQ(ServiceCalls(), step.calls);
  }
  NHeRef<KNxAssemblySnapshot> object = snapshot.GetAssemblySnapshot();
  ASSERT_TRUE(object.HasTarget());
  // The last step ran without a name, which leaves the nil state in the object.
  EXPECT_EQ(object->GetStateId(1), ZOxGUID::c_nil);
  EXPECT_TRUE(object->HasFlag(0x100));
  snapshot.SetPositionalRep(L"Closed");
  ASSERT_TRUE(snapshot.Compute());
  // `object` was taken before this computation and still shows the new state. The snapshot reuses
  // its host object, so a reference held outside sees it change.
  EXPECT_EQ(object->GetStateId(1), kClosedState);
}

TEST_F(PrepareTest, AppliesADesignViewOncePerNameAndAgainOnRefresh) {
  QLxAssemblySnapshot snapshot(doc, L"View1", L"");
  struct Step {
    const char* label;
    std::function<bool(QLxAssemblySnapshot&)> run;
    Lines calls;
  };
  // A changed design view is applied to the object as it stands. Unlike a changed positional
  // representation it causes no new Compute: after the first step the lists hold ApplyDesignView
  // or nothing.
  const Step steps[] = {
      {"First", [](QLxAssemblySnapshot& s) { return s.Compute(); },
       {"WNxAssemblySnapshot::Create 0 0 0", "WNxAssemblySnapshot::Compute 0",
        "WNxAssemblySnapshot::ApplyDesignView View1"}},
      {"SameName",
       [](QLxAssemblySnapshot& s) {
         s.SetDesignView(L"View1");
         return s.Compute();
       },
       {}},
      {"Refresh", [](QLxAssemblySnapshot& s) { return s.PrepareSnapshotObjects(true, false); },
       {"WNxAssemblySnapshot::ApplyDesignView View1"}},
      {"OtherName",
       [](QLxAssemblySnapshot& s) {
         s.SetDesignView(L"View2");
         return s.Compute();
       },
       {"WNxAssemblySnapshot::ApplyDesignView View2"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.label);
    standin::ClearJournal();
    EXPECT_TRUE(step.run(snapshot));
    EXPECT_EQ(ServiceCalls(), step.calls);
  }
  EXPECT_EQ(snapshot.GetAssemblySnapshot()->GetAppliedDesignView(), L"View2");
}

TEST_F(PrepareTest, ReadsTheSectionDataOfANamedView) {
  YKxDesignViewManager* views = doc->GetDesignViewManager();
  ASSERT_TRUE(views->AddDesignView(L"Cut"));
  NHeRef<YKxDesignView> view = views->FindDesignView(L"Cut");
  // The planes differ in both point and normal, so mixing up the two in the snapshot would fail
  // the checks.
  const HyGePlane plane1(HyGePoint3d(0, 0, 5), HyGeVector3d(0, 0, 1));
  const HyGePlane plane2(HyGePoint3d(1, 0, 0), HyGeVector3d(1, 0, 0));
  const WLxMaterial material(WLxColor(0.5f, 0.25f, 0.0f, 1.0f));
  view->AddModifier(view->GetSegment()->Create<HVxDVViewSectionModifier>(
      plane1, plane2, JPxSceneSlicingAttr::kDoubleSlice, material, 0));

  QLxAssemblySnapshot snapshot(doc, L"Cut", L"");
  ASSERT_TRUE(snapshot.Compute());
  EXPECT_TRUE(snapshot.IsSectionDataValid());
  EXPECT_EQ(snapshot.GetSectionPlane1(), plane1);
  EXPECT_EQ(snapshot.GetSectionPlane2(), plane2);
  EXPECT_EQ(snapshot.GetSectionSlicingMode(), JPxSceneSlicingAttr::kDoubleSlice);
  EXPECT_EQ(snapshot.GetSectionMaterial(), material);

  // A view without a section modifier, and a name change, leave it invalid.
  ASSERT_TRUE(views->AddDesignView(L"Plain"));
  snapshot.SetDesignView(L"Plain");
  // This check comes before any Compute, so it is the setter that invalidates the data. The check
  // after Compute shows that the planes of "Cut" do not come back.
  EXPECT_FALSE(snapshot.IsSectionDataValid());
  ASSERT_TRUE(snapshot.Compute());
  EXPECT_FALSE(snapshot.IsSectionDataValid());
}

TEST_F(PrepareTest, EntitySwitchesCountOnlyUntilTheSnapshotObjectExists) {
  KNxOccurrenceRefData& data = Occurrence(7, L"Occ");
  data.bodyOccurrence = true;
  QLxAssemblySnapshot snapshot(doc, L"", L"");
  ASSERT_TRUE(snapshot.Compute());
  EXPECT_TRUE(snapshot.GetOccurrences().empty());
  // Too late to have an effect: the first Compute has already created the host object, and the
  // switches go into it at creation.
  snapshot.SetIncludeEntities(true, true, true);
  standin::ClearJournal();
  // Even a forced refresh keeps the existing object, as the single Compute without a Create shows,
  // so the body occurrence stays out. Set the switches before the first computation.
  ASSERT_TRUE(snapshot.PrepareSnapshotObjects(false, true));
  ASSERT_TRUE(snapshot.Compute());
  EXPECT_TRUE(snapshot.GetOccurrences().empty());
  EXPECT_EQ(ServiceCalls(), Lines{"WNxAssemblySnapshot::Compute 0"});
  EXPECT_FALSE(snapshot.GetAssemblySnapshot()->IncludesSolids());
}

TEST_F(PrepareTest, PresentationConstructorTakesTheExplosionOrIsRefused) {
  QJxExplosionDoc* withSet = standin::NewExplosionDoc(true);
  // The explosion carries a design view name, a positional representation name and the assembly.
  // The constructor takes over both names, and the snapshot ends up on `doc`.
  standin::AddExplosion(withSet, L"Explosion1", L"Exploded", L"Closed", assembly);
  // The explosion refers to "Closed", so it has to exist in `doc`; otherwise the accepted case
  // would fail at the lookup during Compute.
  standin::AddPositionalRep(doc, L"Closed", kClosedState);
  Occurrence(7, L"Occ");
  struct Case {
    const char* label;
    QJxExplosionDoc* presentation;
    std::wstring name;
    bool refused;
  };
  const Case cases[] = {
      {"Explosion", withSet, L"Explosion1", false},
      {"UnknownExplosion", withSet, L"Explosion9", true},
      {"NoExplosionSet", standin::NewExplosionDoc(false), L"Explosion1", true},
      {"NoDocument", nullptr, L"Explosion1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QLxAssemblySnapshot snapshot(c.presentation, c.name);
    // The requested name is kept even on refusal. What marks a refused snapshot is its null
    // document, with which Compute answers false and lists nothing.
    EXPECT_EQ(snapshot.GetPresentationView(), c.name);
    EXPECT_EQ(snapshot.GetDocument(), c.refused ? nullptr : static_cast<YKxSceneDoc*>(doc));
    EXPECT_EQ(snapshot.GetDesignView(), c.refused ? L"" : L"Exploded");
    EXPECT_EQ(snapshot.GetPositionalRep(), c.refused ? L"" : L"Closed");
    EXPECT_EQ(snapshot.Compute(), !c.refused);
    EXPECT_EQ(snapshot.GetOccurrences().size(), c.refused ? 0u : 1u);
  }
}

}  // namespace
