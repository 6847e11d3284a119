/*
 * Shows how partitions guard and own entities. Changes to a face have to fail unless its home
 * partition is the active one, scopes set the active partition and put the former one back, and
 * bodies are deleted when their partition is cleared or its document closed. The kernel's scratch
 * partition, the hand-cleared one and a document's partition are played against each other, and a
 * counting attribute makes deletions visible.
 */
#include <functional>

#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxPassiveFaceId.h"
#include "platform/kernel/QBIDataxId.h"
#include "platform/kernel/QBIEntityRgb.h"
#include "platform/standin/YkControls.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using Partitions = KernelTest;

// Counts its own destruction, to see entities go with their partition.
class CountingAttrib : public ATTRIB {
 public:
  // Keeps a bare pointer, so the counter has to outlive the attribute and its clones.
  explicit CountingAttrib(int* deleted) : m_deleted(deleted) {}
  ~CountingAttrib() override { ++*m_deleted; }
  // A clone shares the counter, so the deletion of a copied entity would be counted as well.
  std::unique_ptr<ATTRIB> Clone() const override { return std::make_unique<CountingAttrib>(m_deleted); }
  std::string SaveText() const override { return "counting"; }

 private:
  int* m_deleted;
};

struct Change {
  const char* name;
  std::function<bool(FACE*)> run;
};

// The order matters: each set comes before its remove, so a remove meets a face that already
// carries the value.
const Change kChanges[] = {
    {"qbi_set_datax_id", [](FACE* face) { return qbi_set_datax_id(face, DXID_DATA{}); }},
    {"qbi_remove_datax_id", [](FACE* face) { return qbi_remove_datax_id(face); }},
    {"QBI_set_entity_rgb", [](FACE* face) { return QBI_set_entity_rgb(face, {1, 0, 0}); }},
    {"QBI_remove_entity_rgb", [](FACE* face) { return QBI_remove_entity_rgb(face); }},
    {"pyx::passivate_face",
     [](FACE* face) {
       int id = 0;
       // The face's own partition is passed, which leaves the active partition as the only thing
       // that can be wrong. The null test is needed because the table is also run with a null
       // face.
       return pyx::passivate_face(PYxFACE(face), face ? face->partition() : nullptr, id);
     }},
};

// A change succeeds only while the entity's own partition is active.
TEST_F(Partitions, ChangesFailOutsideTheActivePartition) {
  KYxPartDoc* document = standin::NewPartDoc();
  PYxPartition* partitions[] = {PYxGetKernelScratchPartition(),
                                PYxScratchPartition::GetScratchPartition(), document->GetPartition()};
  for (PYxPartition* home : partitions) {
    FACE* face = pyx::get_all_faces(standin::NewBlock({0, 0, 0}, {1, 1, 1}, home))[0];
    ASSERT_EQ(face->partition(), home);
    for (PYxPartition* active : partitions) {
      // Ends with each pass of the loop, so the next active partition starts from the default one
      // again. Of the nine pairings, the three with equal partitions have to succeed.
      PYxPartitionScope scope(active);
      for (const Change& change : kChanges) {
        SCOPED_TRACE(home->GetName() + " active " + active->GetName() + ": " + change.name);
        EXPECT_EQ(change.run(face), home == active);
      }
    }
  }
  for (const Change& change : kChanges) EXPECT_FALSE(change.run(nullptr)) << change.name;
}

TEST_F(Partitions, ScopesNestAndTheScratchPartitionIsActiveByDefault) {
  PYxPartition* scratch = PYxGetKernelScratchPartition();
  PYxPartition* handCleared = PYxScratchPartition::GetScratchPartition();
  // Declared before the scopes, so it is still alive when the inner scope ends.
  PYxPartition own("own");
  EXPECT_EQ(PYxGetActivePartition(), scratch);
  {
    PYxPartitionScope outer(handCleared);
    {
      PYxPartitionScope inner(&own);
      EXPECT_EQ(PYxGetActivePartition(), &own);
    }
    // The inner scope gives back the partition it found, not the default one.
    EXPECT_EQ(PYxGetActivePartition(), handCleared);
  }
  EXPECT_EQ(PYxGetActivePartition(), scratch);
  EXPECT_NE(scratch, handCleared);
  EXPECT_EQ(PYxGetKernelScratchPartition(), scratch);
}

// A part document's bodies are deleted with it; the hand-cleared partition
// keeps its bodies until it is cleared.
TEST_F(Partitions, EntitiesGoWithTheirPartition) {
  int deleted = 0;
  // Marks one face per body, so the count rises by exactly one for each body deleted. The
  // partition owns the body; the returned handle does not keep it alive.
  auto marked = [&](PYxPartition* partition) {
    PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1}, partition);
    pyx::get_all_faces(body)[0]->add_attribute(std::make_unique<CountingAttrib>(&deleted));
    return body;
  };
  KYxPartDoc* document = standin::NewPartDoc();
  PYxBODY inDocument = marked(document->GetPartition());
  EXPECT_EQ(document->GetPartition()->GetBodies(), std::vector<PYxBODY>{inDocument});
  // The body goes with the document, so inDocument must not be followed after this call.
  EXPECT_TRUE(standin::CloseDocument(document));
  EXPECT_EQ(deleted, 1);

  PYxPartition* handCleared = PYxScratchPartition::GetScratchPartition();
  PYxBODY first = marked(handCleared), second = marked(handCleared);
  EXPECT_EQ(handCleared->GetBodies(), (std::vector<PYxBODY>{first, second}));
  EXPECT_TRUE(handCleared->DeleteBody(first));
  // The same handle is no longer found in the partition, so the second call gives false and the
  // count stays at 2. Clear then deletes the remaining body and brings it to 3.
  EXPECT_FALSE(handCleared->DeleteBody(first));
  EXPECT_EQ(deleted, 2);
  handCleared->Clear();
  EXPECT_EQ(deleted, 3);
  EXPECT_TRUE(handCleared->GetBodies().empty());
}

TEST_F(Partitions, PassiveFaceIdsAreGivenOnceAndOnlyInTheFacesPartition) {
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  std::vector<FACE*> faces = pyx::get_all_faces(body);
  // The value -7 marks an output that was not written: a refused call has to leave the caller's
  // number alone.
  int first = 0, again = 0, other = 0, untouched = -7;
  ASSERT_TRUE(pyx::passivate_face(PYxFACE(faces[0]), body->partition(), first));
  ASSERT_TRUE(pyx::passivate_face(PYxFACE(faces[0]), body->partition(), again));
  ASSERT_TRUE(pyx::passivate_face(PYxFACE(faces[1]), body->partition(), other));
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // The face's home is the active partition here, so the refusal comes from the partition passed
  // as an argument.
  EXPECT_FALSE(pyx::passivate_face(PYxFACE(faces[2]), PYxScratchPartition::GetScratchPartition(), untouched));
  EXPECT_EQ(untouched, -7);
}

}  // namespace
