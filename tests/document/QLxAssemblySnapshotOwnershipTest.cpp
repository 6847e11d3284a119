/*
 * Pins down who owns the occurrence-reference objects by reading the live count after each step.
 * The fixture lists four occurrences of which the default walk keeps two, so a count of 2 stands
 * for one set of records and 0 for none. The tests go from one snapshot computed twice, through
 * setters that drop its records, to two snapshots holding the same records, where the objects must
 * outlast the first holder and go with the last.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "document/QLxAssemblySnapshot.h"
#include "tests/document/SnapshotWorld.h"

namespace {

// Every occurrence-reference object a walk receives is deleted exactly once
// (AddressSanitizer reports a second delete or a leak); these count what is alive.
class OwnershipTest : public SnapshotWorld {
 protected:
  void SetUp() override {
    SnapshotWorld::SetUp();
    Occurrence(1, L"Kept1");
    Occurrence(2, L"");             // skipped: no name, no state bit
    Occurrence(3, L"Kept2");
    Occurrence(4, L"Sub").composite = true;  // skipped by default
  }
  static long Live() { return KNxOccurrenceRef::LiveCount(); }
};

TEST_F(OwnershipTest, SkippedObjectsGoAtOnceKeptOnesWithTheRecords) {
  QLxAssemblySnapshot snapshot(doc, L"", L"");
  ASSERT_TRUE(snapshot.Compute());
  EXPECT_EQ(Names(snapshot), (std::vector<std::wstring>{L"Kept1", L"Kept2"}));
  EXPECT_EQ(Live(), 2);
  ASSERT_TRUE(snapshot.Compute());  // the first run's objects go before the second's come
  EXPECT_EQ(Live(), 2);
}

TEST_F(OwnershipTest, NameSettersLetTheRecordsGo) {
  struct Case {
    const char* label;
    std::function<void(QLxAssemblySnapshot&)> set;
    std::function<bool(const QLxAssemblySnapshot&)> stored;
  };
  const Case cases[] = {
      {"DesignView", [](auto& s) { s.SetDesignView(L"Other"); },
       [](const auto& s) { return s.GetDesignView() == L"Other"; }},
      {"PositionalRep", [](auto& s) { s.SetPositionalRep(L"Other"); },
       [](const auto& s) { return s.GetPositionalRep() == L"Other"; }},
      {"PresentationView", [](auto& s) { s.SetPresentationView(L"Other"); },
       [](const auto& s) { return s.GetPresentationView() == L"Other"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QLxAssemblySnapshot snapshot(doc, L"", L"");
    ASSERT_TRUE(snapshot.Compute());
    ASSERT_EQ(Live(), 2);
    c.set(snapshot);
    // No Compute runs between the setter and this check, so the setter itself empties the list. A
    // reference into the old list must not be used after a name change.
    EXPECT_TRUE(snapshot.GetOccurrences().empty());
    EXPECT_EQ(Live(), 0);
    EXPECT_TRUE(c.stored(snapshot));
  }
}

TEST_F(OwnershipTest, CopiesShareTheObjectsUntilTheLastLetsGo) {
  struct Case {
    const char* label;
    // Makes a second holder of the records from `first`; both end in the returned order.
    std::function<void(std::unique_ptr<QLxAssemblySnapshot>& first, std::unique_ptr<QLxAssemblySnapshot>& second)> share;
  };
  const Case cases[] = {
      {"CopyFirstDiesFirst",
       [](auto& first, auto& second) { second = std::make_unique<QLxAssemblySnapshot>(*first); }},
      {"CopySecondDiesFirst",
       [](auto& first, auto& second) {
         second = std::make_unique<QLxAssemblySnapshot>(*first);
         // After the swap `first` holds the copy and `second` the original, so the reset below
         // destroys the copy first.
         std::swap(first, second);
       }},
      {"SharedClone", [](auto& first, auto& second) { second.reset(first->SharedClone()); }},
      {"AssignOverComputed",
       [this](auto& first, auto& second) {
         second = std::make_unique<QLxAssemblySnapshot>(doc, L"", L"");
         ASSERT_TRUE(second->Compute());  // its own records, let go by the assignment
         // Two separate sets of two objects are alive here. The assignment has to release the
         // target's own pair, which takes the count from 4 back to 2.
         ASSERT_EQ(KNxOccurrenceRef::LiveCount(), 4);
         *second = *first;
         EXPECT_EQ(KNxOccurrenceRef::LiveCount(), 2);
       }},
      {"SelfAssign",
       [](auto& first, auto& second) {
         // The alias makes the next line a self-assignment, which must not release the two objects
         // it is about to keep.
         QLxAssemblySnapshot& self = *first;
         *first = self;
         second = std::make_unique<QLxAssemblySnapshot>();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto first = std::make_unique<QLxAssemblySnapshot>(doc, L"", L"");
    ASSERT_TRUE(first->Compute());
    std::unique_ptr<QLxAssemblySnapshot> second;
    c.share(first, second);
    ASSERT_EQ(first->GetOccurrences().size(), 2u);
    // A record copied out of the list is no owner: its reference turns empty when the last
    // snapshot lets go, although the copy lives on.
    QLxAssemblySnapshotOccurrence copiedOut = first->GetOccurrences().front();
    EXPECT_EQ(Live(), 2);
    first.reset();
    // With a real second holder both sides are true. After SelfAssign `second` is a blank snapshot
    // with no records, so the object is gone and both sides are false.
    EXPECT_TRUE(copiedOut.occurrenceRef.HasTarget() == (second->GetOccurrences().size() == 2u));
    if (!second->GetOccurrences().empty()) {
      EXPECT_EQ(second->GetOccurrences().front().name, L"Kept1");
    }
    second.reset();
    EXPECT_EQ(Live(), 0);
    EXPECT_FALSE(copiedOut.occurrenceRef.HasTarget());  // empty, not dangling
  }
}

}  // namespace
