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
  snapshot.SetDesignView(L"Other");
  EXPECT_TRUE(snapshot.GetOccurrences().empty());
  EXPECT_EQ(Live(), 0);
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
         std::swap(first, second);
       }},
      {"SharedClone", [](auto& first, auto& second) { second.reset(first->SharedClone()); }},
      {"AssignOverComputed",
       [this](auto& first, auto& second) {
         second = std::make_unique<QLxAssemblySnapshot>(doc, L"", L"");
         ASSERT_TRUE(second->Compute());  // its own records, let go by the assignment
         ASSERT_EQ(KNxOccurrenceRef::LiveCount(), 4);
         *second = *first;
         EXPECT_EQ(KNxOccurrenceRef::LiveCount(), 2);
       }},
      {"SelfAssign",
       [](auto& first, auto& second) {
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
    QLxAssemblySnapshotOccurrence copiedOut = first->GetOccurrences().front();
    EXPECT_EQ(Live(), 2);
    first.reset();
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
