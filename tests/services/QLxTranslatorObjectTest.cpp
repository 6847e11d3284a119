// A translator's identity and state for one input file.
#include "services/QLxTranslatorObject.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZepControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/yk/YKxOpenFutureCADSupport.h"

namespace {

// Counts how often it is deleted.
template <class Base>
class Counted : public Base {
 public:
  // The counter is held by reference, so the int must outlive the object; the test declares its
  // counters before the translators that hold the counted objects.
  explicit Counted(int& deletions) : m_deletions(deletions) {}
  ~Counted() override { ++m_deletions; }

 private:
  int& m_deletions;
};

// Makes the two setters public, so that a test can hand in its own producer and consumer.
class TestTranslator : public QLxTranslatorObject {
 public:
  using QLxTranslatorObject::QLxTranslatorObject;
  using QLxTranslatorObject::SetConsumer;
  using QLxTranslatorObject::SetProducer;
};

class TranslatorObject : public ::testing::Test {
 protected:
  // Resetting before and after each test keeps settings such as the software version from reaching
  // another test.
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(TranslatorObject, OutputIsTheTemporaryBaseNameAsAPackedFileAndTheHostVersionTheRunningRelease) {
  KYxPartDoc* doc = standin::NewPartDoc(L"D:\\m\\a.vhp");
  standin::SetSoftwareVersion(31, 2, 7);
  QLxTranslatorObject translator(L"D:\\m\\a.step", doc);
  EXPECT_EQ(translator.GetInputFile(), L"D:\\m\\a.step");
  // The extension goes on a base name that has already lost its own: a.step ends as \a.zepxz, not
  // a.step.zepxz.
  EXPECT_EQ(translator.GetOutputFile(), YKxOpenFutureCADSupport::GetTempBaseFileName(L"D:\\m\\a.step") + L".zepxz");
  EXPECT_TRUE(translator.GetOutputFile().ends_with(L"\\a.zepxz"));
  // Only the first of the three numbers 31, 2, 7 is kept.
  EXPECT_EQ(translator.GetVarnholtVersion(), 31u);
  EXPECT_EQ(translator.GetNRVVersionInfo(), ZOxVersionInfo(true));
  EXPECT_EQ(translator.GetDocument(), doc);
  EXPECT_EQ(translator.GetProducer(), nullptr);
  EXPECT_EQ(translator.GetConsumer(), nullptr);
  EXPECT_EQ(translator.GetOptionsMgr(), nullptr);
  EXPECT_EQ(translator.GetSnapshot(), L"");
  EXPECT_FALSE(translator.GetExportIFileOnly());
  EXPECT_FALSE(translator.GetExportFileStructureOnly());
  EXPECT_EQ(translator.GetGuid(), ZOxGUID{});
  EXPECT_EQ(translator.GetTranslationType(), 0);
}

TEST_F(TranslatorObject, CopiesShareTheProducerAndConsumerWhicheverGoesFirst) {
  // Two of the three holders are destroyed in either order, so ownership can't hang on which one
  // was created first.
  for (bool originalFirst : {true, false}) {
    SCOPED_TRACE(originalFirst);
    int producerDeletions = 0, consumerDeletions = 0, replacedDeletions = 0;
    auto original = std::make_unique<TestTranslator>(L"D:\\m\\a.step", nullptr);
    // The plain pointers pass into the translators' shared ownership; the test must not delete
    // them itself.
    auto* producer = new Counted<standin::ScriptedProducer>(producerDeletions);
    auto* consumer = new Counted<standin::RecordingConsumer>(consumerDeletions);
    original->SetProducer(producer);
    original->SetConsumer(consumer);
    // The snapshot and both flags move away from a fresh translator's empty text and false, so a
    // field that copying left out would show below.
    original->SetSnapshot(L"snap");
    original->SetOuputFile(L"D:\\o\\a.zepxz");
    original->SetNRVVersionInfo(ZOxVersionInfo(false, 4, 5, 6));
    original->SetVarnholtVersion(12);
    original->SetExportIFileOnly(true);
    original->SetExportFileStructureOnly(true);

    // One translator is copy-constructed and the other is assigned over, which covers both ways of
    // copying.
    auto copy = std::make_unique<TestTranslator>(*original);
    auto assigned = std::make_unique<TestTranslator>(L"D:\\m\\b.step", nullptr);
    // Gives the target a producer of its own, so the assignment has something to release.
    assigned->SetProducer(new Counted<standin::ScriptedProducer>(replacedDeletions));
    *assigned = *copy;
    EXPECT_EQ(replacedDeletions, 1);  // its own producer went with its last holder
    for (TestTranslator* t : {copy.get(), assigned.get()}) {
      EXPECT_EQ(t->GetProducer(), producer);
      EXPECT_EQ(t->GetConsumer(), consumer);
      EXPECT_EQ(t->GetInputFile(), L"D:\\m\\a.step");
      EXPECT_EQ(t->GetOutputFile(), L"D:\\o\\a.zepxz");
      EXPECT_EQ(t->GetSnapshot(), L"snap");
      EXPECT_EQ(t->GetNRVVersionInfo(), ZOxVersionInfo(false, 4, 5, 6));
      EXPECT_EQ(t->GetVarnholtVersion(), 12u);
      EXPECT_TRUE(t->GetExportIFileOnly());
      EXPECT_TRUE(t->GetExportFileStructureOnly());
    }
    (originalFirst ? original : copy).reset();
    (originalFirst ? copy : original).reset();
    // The assigned translator still holds both objects, so neither may be deleted yet.
    EXPECT_EQ(producerDeletions, 0);
    EXPECT_EQ(consumerDeletions, 0);
    EXPECT_EQ(static_cast<standin::ScriptedProducer*>(assigned->GetProducer())->Runs(), 0);  // still alive
    assigned.reset();
    // Exactly one deletion: 0 would mean a leak and 2 a double delete.
    EXPECT_EQ(producerDeletions, 1);
    EXPECT_EQ(consumerDeletions, 1);
  }
}

}  // namespace
