// A recomputed snapshot fills its records in the storage of the records it
// replaces: every field of every record must then read as in a snapshot
// computed for the first time, whatever the replaced record held.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/QLxAssemblySnapshot.h"
#include "platform/hj/HjRx.h"
#include "tests/document/SnapshotWorld.h"

namespace {

// Overwrites every field of a record, so that nothing a later computation
// leaves alone can pass for a value.
void Scribble(QLxAssemblySnapshotOccurrence& record, YKxSceneDoc* stale) {
  record.leafDocument = stale;
  record.overrideDocument = stale;
  record.transform(1, 3) = 99.0;
  // Flags are inverted instead of being set to one value, so each is wrong whatever it held
  // before.
  for (bool* flag :
       {&record.surfaceBody,      &record.derivedFlag1,   &record.visible,          &record.derivedFlag2,
        &record.hasColorOverride, &record.stateBit11,     &record.adaptive,         &record.suppressed,
        &record.unresolved,       &record.sectionable,    &record.composite,        &record.stateBit1,
        &record.stateBit2,        &record.isVirtual,      &record.orphaned,         &record.affectedByOverride,
        &record.weldOccurrence,   &record.bodyOccurrence, &record.multiBodySurface, &record.hasFinishColor})
    *flag = !*flag;
  // Adding a nonzero amount changes any value, zero included: a body number of 40 becomes 117, an
  // unset id becomes 77.
  for (ULONG* value : {&record.componentNodeId, &record.bodyNumber, &record.localBodyId, &record.multiBodyNodeId,
                       &record.finishColorValue})
    *value += 77;
  // Appending leaves the old text in front and makes it longer than what replaces it. A refill
  // that skipped an empty name, or overwrote only the start of the text, would leave the tail
  // visible.
  for (std::wstring* text : {&record.designViewName, &record.positionalRepName, &record.cachedComponentName,
                             &record.name, &record.displayKey, &record.passiveName, &record.fullName,
                             &record.surfaceFeatureName, &record.colorStyleName, &record.finishColorName})
    *text += L" and a stale tail longer than any name";
  record.colorOverrideCode1 += 7;
  record.colorOverrideCode2 += 7;
  // The hook in this file never computes this field, so the walk itself has to put it back to its
  // initial value.
  record.derivedValue = 7;
  // From here on the record no longer leads to its object, so releasing that object cannot depend
  // on the record.
  record.occurrenceRef.Clear();
  record.occurrencePath = KNxOccurrencePath();
  record.passivePath = KNxPassiveOccPath({77, 78, 79});
  record.overridePassivePath = KNxPassiveOccPath({77});
}

// On its first computation the hooks overwrite every field of every record.
class ScribblingSnapshot : public QLxAssemblySnapshot {
 public:
  using QLxAssemblySnapshot::QLxAssemblySnapshot;

  void SetReferenceKeys(QLxAssemblySnapshotOccurrence& record) override {
    // The walk runs this hook on a record it has already filled. The overwritten values therefore
    // stay in the storage that the next computation writes to.
    if (scribble) Scribble(record, stale);
  }

  // Has to be switched off before a computation whose records are compared, in the fresh snapshot
  // too; otherwise its result is overwritten as well.
  bool scribble = true;
  YKxSceneDoc* stale = nullptr;
};

// Compares field by field. A field added to the record has to be added here and in Scribble, or a
// stale value in it goes unnoticed.
void ExpectSameRecord(const QLxAssemblySnapshotOccurrence& got, const QLxAssemblySnapshotOccurrence& want) {
  EXPECT_EQ(got.leafDocument, want.leafDocument);
  EXPECT_EQ(got.overrideDocument, want.overrideDocument);
  EXPECT_TRUE(got.transform == want.transform);
  EXPECT_EQ(got.surfaceBody, want.surfaceBody);
  EXPECT_EQ(got.derivedFlag1, want.derivedFlag1);
  EXPECT_EQ(got.visible, want.visible);
  EXPECT_EQ(got.derivedFlag2, want.derivedFlag2);
  EXPECT_EQ(got.hasColorOverride, want.hasColorOverride);
  EXPECT_EQ(got.stateBit11, want.stateBit11);
  EXPECT_EQ(got.adaptive, want.adaptive);
  EXPECT_EQ(got.suppressed, want.suppressed);
  EXPECT_EQ(got.unresolved, want.unresolved);
  EXPECT_EQ(got.sectionable, want.sectionable);
  EXPECT_EQ(got.composite, want.composite);
  EXPECT_EQ(got.stateBit1, want.stateBit1);
  EXPECT_EQ(got.stateBit2, want.stateBit2);
  EXPECT_EQ(got.isVirtual, want.isVirtual);
  EXPECT_EQ(got.orphaned, want.orphaned);
  EXPECT_EQ(got.affectedByOverride, want.affectedByOverride);
  EXPECT_EQ(got.weldOccurrence, want.weldOccurrence);
  EXPECT_EQ(got.bodyOccurrence, want.bodyOccurrence);
  EXPECT_EQ(got.multiBodySurface, want.multiBodySurface);
  EXPECT_EQ(got.hasFinishColor, want.hasFinishColor);
  EXPECT_EQ(got.componentNodeId, want.componentNodeId);
  EXPECT_EQ(got.bodyNumber, want.bodyNumber);
  EXPECT_EQ(got.localBodyId, want.localBodyId);
  EXPECT_EQ(got.multiBodyNodeId, want.multiBodyNodeId);
  EXPECT_EQ(got.designViewName, want.designViewName);
  EXPECT_EQ(got.positionalRepName, want.positionalRepName);
  EXPECT_EQ(got.cachedComponentName, want.cachedComponentName);
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.displayKey, want.displayKey);
  EXPECT_EQ(got.passiveName, want.passiveName);
  EXPECT_EQ(got.fullName, want.fullName);
  EXPECT_EQ(got.surfaceFeatureName, want.surfaceFeatureName);
  EXPECT_EQ(got.colorStyleName, want.colorStyleName);
  EXPECT_EQ(got.colorOverrideCode1, want.colorOverrideCode1);
  EXPECT_EQ(got.colorOverrideCode2, want.colorOverrideCode2);
  EXPECT_EQ(got.finishColorName, want.finishColorName);
  EXPECT_EQ(got.finishColorValue, want.finishColorValue);
  EXPECT_EQ(got.derivedValue, want.derivedValue);
  // Each snapshot has objects of its own for the same occurrences.
  ASSERT_TRUE(got.occurrenceRef.HasTarget());
  // The references are followed below, so an empty one ends this function here. The calling loop
  // still goes on to the next record.
  ASSERT_TRUE(want.occurrenceRef.HasTarget());
  EXPECT_NE(got.occurrenceRef.GetTarget(), want.occurrenceRef.GetTarget());
  // The same data address shows that both records at this index stand for the same occurrence,
  // which equal names alone would not prove.
  EXPECT_EQ(&got.occurrenceRef->GetData(), &want.occurrenceRef->GetData());
  EXPECT_EQ(got.occurrencePath, want.occurrencePath);
  EXPECT_EQ(got.passivePath, want.passivePath);
  EXPECT_EQ(got.overridePassivePath, want.overridePassivePath);
}

class RecomputeTest : public SnapshotWorld {
 public:
  // Four occurrences of different kinds: a body occurrence with a finish, a
  // colour override and a body override; a sub-assembly; a plain part; an
  // unnamed virtual one.
  void Build() {
    // This occurrence fills the fields that the others leave at their defaults, such as the
    // finish, the override document and the local body id. Those are the values most easily left
    // behind in reused storage.
    KNxOccurrenceRefData& body = Occurrence(7, L"Gear:1");
    body.bodyOccurrence = true;
    body.bodyNumber = 40;
    body.finishes = {{0x222u, 0, L"Gloss"}};
    body.hasColorOverride = true;
    body.overrideStyleName = L"Red";
    body.overrideCode1 = 1;
    body.overrideCode2 = 5;
    HJxAssmDoc* overriding = standin::NewAssemblyDoc(L"C:\\Work\\Weldment.vha");
    KNxAssembly* overridingAssembly = standin::NewSnapshotAssembly(overriding);
    auto* bodyOverride = doc->GetSegment()->Create<HjRxBodyOverride>(91);
    standin::ModelingAssembly(doc)->AddOverride(body.passivePath, NHeRef<KNxAssembly>(overridingAssembly),
                                                KNxPassiveOccPath({5}), NHeRef<HjRxBodyOverride>(bodyOverride));
    // The last instance on the path is the occurrence itself. The cases change it between the two
    // computations, so Build has to run before any of them.
    first = body.path.GetInstances().back().GetTarget();

    KNxOccurrenceRefData& sub = Occurrence(8, L"Frame:1");
    sub.composite = true;
    // These bits differ from those of the last occurrence, 0x802 against 0x2004, so flags carried
    // over from one record to the other would be wrong.
    sub.stateWord = 0x2 | 0x800;
    sub.colorStyleName = L"Steel";
    Occurrence(9, L"Plate:1").sectionable = true;
    KNxOccurrenceRefData& unnamed = Occurrence(10, L"");
    // The state word keeps this occurrence in the list. With no name and no bit set it would be
    // skipped, and the tests' count of four would not hold.
    unnamed.stateWord = 0x2000 | 0x4;
  }

  KNxComponentInstance* first = nullptr;
};

struct RecomputeCase {
  const char* label;
  std::function<void(RecomputeTest&)> change;  // what changes between the two computations
};

const std::vector<RecomputeCase>& RecomputeCases() {
  // Both tests run through this one list. It outlives the fixture of a single test, so the lambdas
  // get the fixture as an argument instead of capturing it. Where the first occurrence drops out,
  // the later ones move up: the plain part is then written over the record of the sub-assembly, a
  // different kind.
  static const std::vector<RecomputeCase> cases = {
      {"Unchanged", [](RecomputeTest&) {}},
      {"FirstLeftOut", [](RecomputeTest& t) { t.first->SetExcluded(true); }},
      {"MoreOccurrences",
       [](RecomputeTest& t) {
         // Two occurrences more than there are old records, so the new list mixes reused records
         // with ones that have nothing beneath them.
         t.Occurrence(11, L"Washer:1");
         KNxOccurrenceRefData& body = t.Occurrence(12, L"Shaft:1");
         body.bodyOccurrence = true;
         body.finishes = {{0x333u, 0, L"Matte"}};
       }},
      {"FewerOccurrences", [](RecomputeTest& t) { t.first->SetName(L""); }},
  };
  return cases;
}

TEST_F(RecomputeTest, EveryFieldReadsAsInAFreshSnapshot) {
  for (const RecomputeCase& c : RecomputeCases()) {
    SCOPED_TRACE(c.label);
    standin::Reset();
    SetUp();
    // Has to follow SetUp in each round: it adds to the rebuilt world and points `first` at an
    // instance of that world.
    Build();
    ScribblingSnapshot snapshot(doc, L"", L"");
    // Left null, the overwritten document pointers would look just like those of a record without
    // an override, and a missed reset would pass.
    snapshot.stale = part;
    // Needed for the body occurrence to be listed, and set before the first Compute because the
    // host object takes the switches when it is created.
    snapshot.SetIncludeSolids(true);
    ASSERT_TRUE(snapshot.Compute());
    ASSERT_EQ(snapshot.GetOccurrences().size(), 4u);

    c.change(*this);
    // With the hook idle from now on, any garbage found in a record can only come from the first
    // run.
    snapshot.scribble = false;
    ASSERT_TRUE(snapshot.PrepareSnapshotObjects(false, true));  // the host lists the occurrences again
    ASSERT_TRUE(snapshot.Compute());
    ScribblingSnapshot fresh(doc, L"", L"");
    fresh.scribble = false;
    fresh.SetIncludeSolids(true);
    ASSERT_TRUE(fresh.Compute());

    ASSERT_EQ(snapshot.GetOccurrences().size(), fresh.GetOccurrences().size());
    for (std::size_t i = 0; i < fresh.GetOccurrences().size(); ++i) {
      SCOPED_TRACE(i);
      ExpectSameRecord(snapshot.GetOccurrences()[i], fresh.GetOccurrences()[i]);
    }
  }
}

// A plain snapshot writes its new records over the previous ones: whatever
// those held (here overwritten through the list itself), every field must read
// as in a fresh snapshot, and the objects of the previous run must be gone.
TEST_F(RecomputeTest, PlainSnapshotRecordsReadAsInAFreshSnapshot) {
  for (const RecomputeCase& c : RecomputeCases()) {
    SCOPED_TRACE(c.label);
    standin::Reset();
    SetUp();
    Build();
    QLxAssemblySnapshot snapshot(doc, L"", L"");
    snapshot.SetIncludeSolids(true);
    ASSERT_TRUE(snapshot.Compute());
    ASSERT_EQ(snapshot.GetOccurrences().size(), 4u);
    // Copied before the overwriting, which clears the references in the list. A later copy would
    // be empty from the start, and the check on it after the recomputation would prove nothing.
    QLxAssemblySnapshotOccurrence copiedOut = snapshot.GetOccurrences().front();
    // The list is handed out as const. Casting that away reaches the very records whose storage
    // the next computation reuses, with no hook involved.
    for (const QLxAssemblySnapshotOccurrence& record : snapshot.GetOccurrences())
      Scribble(const_cast<QLxAssemblySnapshotOccurrence&>(record), part);

    c.change(*this);
    // Compute alone makes no host call while the names stay the same, so the refresh is what
    // brings the change to the host.
    ASSERT_TRUE(snapshot.PrepareSnapshotObjects(false, true));
    ASSERT_TRUE(snapshot.Compute());
    EXPECT_FALSE(copiedOut.occurrenceRef.HasTarget());
    QLxAssemblySnapshot fresh(doc, L"", L"");
    fresh.SetIncludeSolids(true);
    ASSERT_TRUE(fresh.Compute());

    ASSERT_EQ(snapshot.GetOccurrences().size(), fresh.GetOccurrences().size());
    // Two snapshots are alive with one object for each record, so four records give 8. A higher
    // count means that objects of the first run were kept.
    EXPECT_EQ(KNxOccurrenceRef::LiveCount(), static_cast<long>(2 * fresh.GetOccurrences().size()));
    for (std::size_t i = 0; i < fresh.GetOccurrences().size(); ++i) {
      SCOPED_TRACE(i);
      ExpectSameRecord(snapshot.GetOccurrences()[i], fresh.GetOccurrences()[i]);
    }
  }
}

}  // namespace
