/*
 * Checks which occurrences an assembly snapshot lists and how a body node is found from a passive
 * path and a kernel body. The fixture builds an assembly document and a part, then takes the
 * service under test from the document's interface set. Tests add occurrences through Body or
 * AddOccurrence, after which Listed creates a snapshot, computes it and turns its references into
 * passive keys that are easy to compare.
 */
#include "platform/wn/WNxAssemblySnapshot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kdw/KDWxPassiveOccPath.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kn/KNxAssemblySnapshot.h"
#include "platform/kn/KNxBodyOccurrenceRef.h"
#include "platform/kn/KNxOccurrenceRefData.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"

namespace {

class AssemblySnapshotServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    doc = standin::NewAssemblyDoc();
    assembly = standin::NewSnapshotAssembly(doc);
    part = standin::NewPartDoc();
    // The service is reached by its GUID through the document, so the document has to exist first.
    // The fixture holds the result as a plain pointer and does not delete it.
    service = static_cast<WNxAssemblySnapshot*>(doc->GetInterfaceSet()->QueryInterface(ZOxGuidForWNxAssemblySnapshot));
    ASSERT_NE(service, nullptr);
  }
  void TearDown() override { standin::Reset(); }

  // Adds a one-instance occurrence whose id becomes its passive key, so id 2 is listed as "2". The
  // body may be null when a test needs just the state word.
  KNxOccurrenceRefData& Body(ULONG id, ULONG bodyStateWord, KNxBody* body) {
    KNxOccurrenceRefData& data = standin::AddOccurrence(
        assembly, {standin::NewOccurrenceInstance(assembly, id, L"I", L"C")}, part);
    data.bodyOccurrence = true;
    data.bodyStateWord = bodyStateWord;
    data.body = NHeRef<KNxBody>(body);
    return data;
  }
  // The passive keys of what a snapshot with the switches lists.
  std::vector<std::wstring> Listed(bool solids, bool surfaces, bool unresolved) {
    KNxAssemblySnapshot* snapshot =
        service->Create(doc->GetSegment(), NHeRef<KNxAssembly>(assembly), solids, surfaces, false);
    EXPECT_TRUE(service->Compute(snapshot, PYxScratchPartition::GetScratchPartition(), unresolved).IsSuccess());
    std::vector<std::wstring> keys;
    for (KNxOccurrenceRef* ref : snapshot->GetOccurrenceRefs()) {
      // The caller owns the references that GetOccurrenceRefs hands out. Each is freed at the end
      // of its turn, and the LiveCount check in the listing test would expose a leak.
      std::unique_ptr<KNxOccurrenceRef> owned(ref);
      keys.push_back(KDWxPassiveOccPath::MakePassiveKey(owned->GetPassiveOccPath()));
    }
    return keys;
  }

  HJxAssmDoc* doc = nullptr;
  KNxAssembly* assembly = nullptr;
  KYxPartDoc* part = nullptr;
  WNxAssemblySnapshot* service = nullptr;
};

TEST_F(AssemblySnapshotServiceTest, ListsOccurrencesByTheSnapshotsSwitches) {
  Body(1, 0, nullptr);
  Body(2, 0x4000000, nullptr);
  KNxOccurrenceRefData& suppressed = standin::AddOccurrence(
      assembly, {standin::NewOccurrenceInstance(assembly, 3, L"S", L"S")}, part);
  // Suppression is set on the last instance of the path, the one that stands for the occurrence
  // itself.
  suppressed.path.GetInstances().back()->SetSuppressed(true);
  struct Case {
    bool solids, surfaces, unresolved;
    std::vector<std::wstring> keys;
  };
  // State word 0 puts occurrence 1 in the rows with solids on. Occurrence 2, with its other state
  // word, and the suppressed occurrence 3 appear in the rows where surfaces and unresolved are
  // both on.
  const Case cases[] = {
      {false, false, false, {}},
      {true, false, false, {L"1"}},
      {false, true, true, {L"2", L"3"}},
      {true, true, true, {L"1", L"2", L"3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.solids << c.surfaces << c.unresolved);
    EXPECT_EQ(Listed(c.solids, c.surfaces, c.unresolved), c.keys);
  }
  EXPECT_EQ(KNxOccurrenceRef::LiveCount(), 0);
}

TEST_F(AssemblySnapshotServiceTest, FindsTheBodyNodeOfAPassivePathAndKernelBody) {
  auto* body = part->GetSegment()->Create<KNxBody>(40, part);
  body->SetKernelBody(part->GetPartition()->NewBody());
  auto* other = part->GetSegment()->Create<KNxBody>(41, part);
  other->SetKernelBody(part->GetPartition()->NewBody());
  // The occurrences carry the bodies crosswise to the order of creation, so a lookup that ignored
  // the path and took the first occurrence would return the wrong node.
  Body(1, 0, other);
  Body(2, 0, body);
  EXPECT_EQ(service->BodyNodeOf(KNxPassiveOccPath({2}), body->GetKernelBody()), NHeRef<KNxBody>(body));
  // Path and kernel body must agree: occurrence 1 exists, but it carries the other body. An empty
  // kernel body likewise finds nothing, even on a path that has a body.
  EXPECT_FALSE(service->BodyNodeOf(KNxPassiveOccPath({1}), body->GetKernelBody()).HasTarget());
  EXPECT_FALSE(service->BodyNodeOf(KNxPassiveOccPath({2}), PYxBODY()).HasTarget());
}

}  // namespace
