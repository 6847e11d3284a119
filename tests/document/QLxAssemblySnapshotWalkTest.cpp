/*
 * Runs the snapshot walk over a small assembly and checks, case by case, whether an occurrence
 * turns into a record and what that record holds. A row's arrange function fills the SnapshotWorld
 * and sets switches on the snapshot, then Compute walks the assembly, and the optional check
 * function reads the record that came out. Rows often come in near pairs that differ in one switch
 * or bit, so a failing row points at the rule it covers. The count of live occurrence references
 * is shared by the whole process and is compared at the end of a case.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "document/QLxAssemblySnapshot.h"
#include "platform/kn/KNxOccurrenceUtil.h"
#include "platform/standin/YkControls.h"
#include "tests/document/SnapshotWorld.h"

namespace {

// One row of the table: how to build the input, whether a record is expected, and what to look at
// in it.
struct WalkCase {
  // Becomes the last part of the test name, so GoogleTest needs it to be unique in the table and
  // made of letters, digits and underscores.
  const char* label;
  // Adds one occurrence (named "Occ" unless the case says otherwise) and sets switches.
  std::function<void(SnapshotWorld&, QLxAssemblySnapshot&)> arrange;
  // Decides both the expected number of records and the expected number of live references, 1 or
  // 0.
  bool kept;
  // Runs for kept rows; a row without it, such as BodyNotAskedToResolve, tests just that a record
  // exists.
  std::function<void(const QLxAssemblySnapshotOccurrence&)> check = nullptr;
};

// The fixture comes from SnapshotWorld, so WithParamInterface is added beside it instead of
// deriving from TestWithParam, which would bring in a second testing::Test base.
class WalkTest : public SnapshotWorld, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, KeepsOrLeavesOutTheOccurrence) {
  // Made before arrange runs because rows set its switches; occurrences added afterwards are still
  // seen, since the walk happens in Compute.
  QLxAssemblySnapshot snapshot(doc, L"", L"");
  GetParam().arrange(*this, snapshot);
  // Compute answers true even when nothing is kept, as the EmptyAssembly row shows.
  ASSERT_TRUE(snapshot.Compute());
  // Must be an ASSERT: the next line calls front(), which is undefined on an empty list.
  ASSERT_EQ(snapshot.GetOccurrences().size(), GetParam().kept ? 1u : 0u);
  if (GetParam().kept && GetParam().check) GetParam().check(snapshot.GetOccurrences().front());
  // Whatever was left out is gone already; what was kept lives as long as the record.
  EXPECT_EQ(KNxOccurrenceRef::LiveCount(), GetParam().kept ? 1 : 0);
}

using W = SnapshotWorld;
using R = QLxAssemblySnapshotOccurrence;

const WalkCase kWalkCases[] = {
    {"PartOccurrence", [](W& w, QLxAssemblySnapshot&) { w.Occurrence(7, L"Occ"); }, true,
     [](const R& r) {
       EXPECT_FALSE(r.composite);
       EXPECT_FALSE(r.weldOccurrence);
       EXPECT_EQ(r.componentNodeId, 7u);
     }},
    {"SubAssemblyLeftOutByDefault", [](W& w, QLxAssemblySnapshot&) { w.Occurrence(7, L"Occ").composite = true; },
     false},
    {"SubAssemblyWithBit2KeptByDefault",
     [](W& w, QLxAssemblySnapshot&) {
       // Differs from the row before in the state word alone: 0x2 lets a composite in without
       // SetIncludeAssemblyOccurrences and shows up in the record as stateBit1.
       auto& o = w.Occurrence(7, L"Occ");
       o.composite = true;
       o.stateWord = 0x2;
     },
     true, [](const R& r) { EXPECT_TRUE(r.composite && r.stateBit1); }},
    {"SubAssemblyWithBit2AndWeldsOff",
     [](W& w, QLxAssemblySnapshot& s) {
       auto& o = w.Occurrence(7, L"Occ");
       o.composite = true;
       o.stateWord = 0x2;
       // With the same 0x2 composite as above, turning welds off leaves it out, so that bit admits
       // a composite by way of the weld switch.
       s.SetIncludeWeldOccurrences(false);
     },
     false},
    {"SubAssemblyWithAssemblyOccurrencesIncluded",
     [](W& w, QLxAssemblySnapshot& s) {
       w.Occurrence(7, L"Occ").composite = true;
       // Here the state word is untouched; the switch alone admits the composite.
       s.SetIncludeAssemblyOccurrences(true);
     },
     true, [](const R& r) { EXPECT_TRUE(r.composite); }},
    {"WeldOccurrenceWithWeldsOff",
     [](W& w, QLxAssemblySnapshot& s) {
       // The weld mark sits on the component instance, not on the occurrence, so the instance is
       // made and marked first and then passed in as the path.
       KNxComponentInstance* weld = w.Instance(7, L"Occ");
       standin::SetWeldInstance(weld, true);
       standin::AddOccurrence(w.assembly, {weld}, w.part);
       s.SetIncludeWeldOccurrences(false);
     },
     false},
    {"WeldOccurrenceWithWeldsOn",
     [](W& w, QLxAssemblySnapshot&) {
       KNxComponentInstance* weld = w.Instance(7, L"Occ");
       standin::SetWeldInstance(weld, true);
       standin::AddOccurrence(w.assembly, {weld}, w.part);
     },
     true, [](const R& r) { EXPECT_TRUE(r.weldOccurrence); }},
    {"VirtualWithSwitchOn", [](W& w, QLxAssemblySnapshot&) { w.Occurrence(7, L"Occ").stateWord = 0x2000; }, true,
     [](const R& r) { EXPECT_TRUE(r.isVirtual); }},
    {"VirtualWithSwitchOff",
     [](W& w, QLxAssemblySnapshot& s) {
       w.Occurrence(7, L"Occ").stateWord = 0x2000;
       // Virtual occurrences are kept unless this is called; the row before has the same 0x2000
       // and is kept.
       s.SetIncludeVirtualOccurrences(false);
     },
     false},
    {"UnnamedWithoutBits", [](W& w, QLxAssemblySnapshot&) { w.Occurrence(7, L""); }, false},
    {"UnnamedWithBit1", [](W& w, QLxAssemblySnapshot&) { w.Occurrence(7, L"").stateWord = 0x2; }, true,
     [](const R& r) { EXPECT_EQ(r.name, L"Unnamed"); }},
    {"UnnamedWithBit2", [](W& w, QLxAssemblySnapshot&) { w.Occurrence(7, L"").stateWord = 0x4; }, true,
     [](const R& r) {
       EXPECT_EQ(r.name, L"Unnamed");
       // The passive name is the record's name followed by the node ids of the path, here the
       // single id 7.
       EXPECT_EQ(r.passiveName, L"Unnamed, PassiveKey=7");
     }},
    {"NoPathWithBit1",
     [](W& w, QLxAssemblySnapshot&) { standin::AddOccurrence(w.assembly, {}, w.part).stateWord = 0x2; }, true,
     [](const R& r) {
       EXPECT_EQ(r.name, L"Unnamed");
       EXPECT_TRUE(r.cachedComponentName.empty());
       EXPECT_EQ(r.componentNodeId, 0u);
     }},
    {"SuppressedGetsNoLeafAndIsNeverOrphaned",
     [](W& w, QLxAssemblySnapshot& s) {
       KNxComponentInstance* instance = w.Instance(7, L"Occ");
       instance->SetSuppressed(true);
       standin::AddOccurrence(w.assembly, {instance}, w.part);
       // The part is marked orphaned on purpose: a suppressed occurrence gets no leaf document, so
       // the mark must not reach the record. OrphanedLeaf has the same mark without suppression
       // and does report it.
       standin::SetDocSubType(w.part, kYKxOrphanedDocument);
       s.SetIncludeUnresolvedOrSuppressed(true);
     },
     true,
     [](const R& r) {
       EXPECT_TRUE(r.suppressed);
       EXPECT_EQ(r.leafDocument, nullptr);
       EXPECT_FALSE(r.orphaned);
     }},
    {"UnresolvedKeepsItsValue",
     [](W& w, QLxAssemblySnapshot& s) {
       KNxComponentInstance* instance = w.Instance(7, L"Occ");
       instance->SetUnresolved(true);
       // A null leaf is accepted here because the instance is unresolved and the switch is on;
       // NoLeafDocument passes the same null on an ordinary instance and is left out.
       standin::AddOccurrence(w.assembly, {instance}, nullptr);
       s.SetIncludeUnresolvedOrSuppressed(true);
     },
     true,
     [](const R& r) {
       EXPECT_TRUE(r.unresolved);
       EXPECT_EQ(r.leafDocument, nullptr);
     }},
    {"SuppressedWithoutTheSwitch",
     [](W& w, QLxAssemblySnapshot&) {
       KNxComponentInstance* instance = w.Instance(7, L"Occ");
       instance->SetSuppressed(true);
       standin::AddOccurrence(w.assembly, {instance}, w.part);
     },
     false},
    {"OrphanedLeaf",
     [](W& w, QLxAssemblySnapshot&) {
       w.Occurrence(7, L"Occ");
       standin::SetDocSubType(w.part, kYKxOrphanedDocument);
     },
     true,
     [](const R& r) {
       EXPECT_TRUE(r.orphaned);
       EXPECT_NE(r.leafDocument, nullptr);
     }},
    {"NoLeafDocument", [](W& w, QLxAssemblySnapshot&) { standin::AddOccurrence(w.assembly, {w.Instance(7, L"Occ")}, nullptr); },
     false},
    {"ExcludedLastInstance",
     [](W& w, QLxAssemblySnapshot&) {
       KNxComponentInstance* top = w.Instance(3, L"Sub");
       KNxComponentInstance* leaf = w.Instance(7, L"Occ");
       leaf->SetExcluded(true);
       standin::AddOccurrence(w.assembly, {top, leaf}, w.part);
     },
     false},
    {"ExcludedFirstInstance",
     [](W& w, QLxAssemblySnapshot&) {
       KNxComponentInstance* top = w.Instance(3, L"Sub");
       KNxComponentInstance* leaf = w.Instance(7, L"Occ");
       // Exclusion counts at either place in the path: here the outer instance is excluded and the
       // leaf is not, yet the occurrence goes.
       top->SetExcluded(true);
       standin::AddOccurrence(w.assembly, {top, leaf}, w.part);
     },
     false},
    {"NestedInstance",
     [](W& w, QLxAssemblySnapshot&) {
       // The name comes from the last instance, and the key joins the ids from the outside in: 3
       // then 7 gives 3/7.
       standin::AddOccurrence(w.assembly, {w.Instance(3, L"Sub"), w.Instance(7, L"Occ")}, w.part);
     },
     true, [](const R& r) { EXPECT_EQ(r.passiveName, L"Occ, PassiveKey=3/7"); }},
    {"BodyOccurrenceThatDoesNotConvert",
     [](W& w, QLxAssemblySnapshot& s) {
       auto& o = w.Occurrence(7, L"Occ");
       o.bodyOccurrence = true;
       // Apart from this line the row equals BodyNotAskedToResolve, which is kept, so the failed
       // conversion is what drops the occurrence.
       o.convertsToBody = false;
       s.SetIncludeSolids(true);
     },
     false},
    {"BodyThatDoesNotResolve",
     [](W& w, QLxAssemblySnapshot& s) {
       auto& o = w.Occurrence(7, L"Occ");
       o.bodyOccurrence = true;
       // Bit 0x2 of the body state word asks for the body to be resolved; no body is set, so the
       // occurrence is left out.
       o.bodyStateWord = 0x2;
       s.SetIncludeSolids(true);
     },
     false},
    {"BodyWithoutKernelBody",
     [](W& w, QLxAssemblySnapshot& s) {
       auto& o = w.Occurrence(7, L"Occ");
       o.bodyOccurrence = true;
       o.bodyStateWord = 0x2;
       // The reference has a target, but the body was created without kernel geometry, and that is
       // not enough to be kept.
       o.body = NHeRef<KNxBody>(w.part->GetSegment()->Create<KNxBody>(40, w.part));
       s.SetIncludeSolids(true);
     },
     false},
    {"BodyThatResolves",
     [](W& w, QLxAssemblySnapshot& s) {
       auto& o = w.Occurrence(7, L"Occ");
       o.bodyOccurrence = true;
       o.bodyStateWord = 0x2;
       o.bodyNumber = 40;
       // The body and bodyNumber both use 40, and the record must report that number.
       o.body = NHeRef<KNxBody>(w.SolidBody(40));
       s.SetIncludeSolids(true);
     },
     true,
     [](const R& r) {
       EXPECT_TRUE(r.bodyOccurrence);
       EXPECT_EQ(r.bodyNumber, 40u);
       EXPECT_FALSE(r.surfaceBody);
     }},
    {"BodyNotAskedToResolve",
     [](W& w, QLxAssemblySnapshot& s) {
       auto& o = w.Occurrence(7, L"Occ");
       // The body state word keeps its default, so a missing body does no harm.
       o.bodyOccurrence = true;
       s.SetIncludeSolids(true);
     },
     true},
    {"EmptyReference", [](W& w, QLxAssemblySnapshot&) { standin::AddEmptyOccurrence(w.assembly); }, false},
    {"EmptyAssembly", [](W&, QLxAssemblySnapshot&) {}, false},
};

// The generator returns the row's label, giving names such as
// Occurrences/WalkTest.KeepsOrLeavesOutTheOccurrence/PartOccurrence instead of bare indices.
INSTANTIATE_TEST_SUITE_P(Occurrences, WalkTest, ::testing::ValuesIn(kWalkCases),
                         [](const ::testing::TestParamInfo<WalkCase>& param) { return std::string(param.param.label); });

}  // namespace
