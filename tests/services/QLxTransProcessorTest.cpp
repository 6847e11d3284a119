// A translator's run of the framework processor, its copies, previews and the
// version check of queried files.
#include "services/QLxTransProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZepControls.h"
#include "platform/standin/ZoxControls.h"
#include "services/QLxFileQueryResult.h"
#include "services/QLxZEPUtils.h"

namespace {

using Log = std::vector<std::string>;

// Counts how often it is deleted.
class CountedObject : public QLxTransProcessor::OwnedObject {
 public:
  // Adds to the caller's counter instead of setting a flag, so a second deletion through another
  // copy would show as 2.
  explicit CountedObject(int& deletions) : m_deletions(deletions) {}
  ~CountedObject() override { ++m_deletions; }

 private:
  int& m_deletions;
};

// A translator's processor over objects of the test; each getter can be made
// to answer null, and every virtual call is logged.
class TestProcessor : public QLxTransProcessor {
 public:
  using QLxTransProcessor::QLxTransProcessor;
  using QLxTransProcessor::GetFlag;
  using QLxTransProcessor::GetOwnedObject;
  using QLxTransProcessor::GetStoredConsumer;
  using QLxTransProcessor::GetStoredProcessorOptions;
  using QLxTransProcessor::GetStoredProducer;
  using QLxTransProcessor::GetStoredProducerOptions;
  using QLxTransProcessor::Process;
  using QLxTransProcessor::Reset;
  using QLxTransProcessor::SetFlag;
  using QLxTransProcessor::SetOwnedObject;

  // These overrides are the questions Translate puts to a derived class. Each one is logged before
  // its answer goes back, so a getter that answers null still appears in the log.
  ZEP::BaseOptions* GetProducerOptions() override { return Note("GetProducerOptions", producerOptions); }
  void SetProducerOptions() override { log->push_back("SetProducerOptions"); }
  ZEP::IProducer* GetProducer() override { return Note("GetProducer", producer); }
  ZEP::IConsumer* GetConsumer() override { return Note("GetConsumer", consumer); }
  ZEP::ProcessorOptions* GetProcessorOptions() override { return Note("GetProcessorOptions", processorOptions); }

  // The processor only borrows these objects; the test owns them and must keep them alive for as
  // long as a processor may run. They start as null, which counts as a missing object.
  ZEP::BaseOptions* producerOptions = nullptr;
  ZEP::IProducer* producer = nullptr;
  ZEP::IConsumer* consumer = nullptr;
  ZEP::ProcessorOptions* processorOptions = nullptr;
  // Shared, so copies of a processor write into the same log as the one they were copied from.
  std::shared_ptr<Log> log = std::make_shared<Log>();

 private:
  template <class T>
  T* Note(const char* call, T* answer) {
    log->push_back(call);
    return answer;
  }
};

class TransProcessor : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }

  // Builds a processor for which no getter answers null, so a test can take away just the one
  // object it is about. It has no source support, target support or document. It is returned by
  // value and points at members of the fixture, which outlive any processor local to a test.
  TestProcessor Complete() {
    TestProcessor processor(nullptr, nullptr, L"D:\\m\\a.step", nullptr);
    processor.producerOptions = &producerOptions;
    processor.producer = &producer;
    processor.consumer = &consumer;
    processor.processorOptions = &processorOptions;
    return processor;
  }

  ZEP::BaseOptions producerOptions;
  standin::ScriptedProducer producer;
  standin::RecordingConsumer consumer;
  ZEP::ProcessorOptions processorOptions;
};

// Translate asks for its objects in a fixed order and gives up at the first null. With the
// consumer missing, the log holds four calls and GetProcessorOptions is not asked at all.
TEST_F(TransProcessor, TranslateStopsAtTheFirstMissingObjectWithoutAFrameworkProcessor) {
  const Log all{"GetProducerOptions", "GetProducer", "SetProducerOptions", "GetConsumer", "GetProcessorOptions"};
  struct Case {
    // The number is the getter's position in the full call list, so the expected count of calls is
    // one more. Position 2 is left out because SetProducerOptions returns nothing that could be
    // null.
    int missing;  // which getter answers null
    std::size_t calls;
  } cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    standin::Reset();
    TestProcessor processor = Complete();
    if (c.missing == 0) processor.producerOptions = nullptr;
    if (c.missing == 1) processor.producer = nullptr;
    if (c.missing == 3) processor.consumer = nullptr;
    if (c.missing == 4) processor.processorOptions = nullptr;
    EXPECT_FALSE(processor.Translate());
    EXPECT_EQ(*processor.log, Log(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.calls)));
    // The framework processor is made only after all the objects are there, so a failed Translate
    // leaves nothing to run or release.
    EXPECT_EQ(standin::TranslationProcessorsMade(), 0);
    EXPECT_EQ(standin::ProcessRuns(), 0);
    EXPECT_EQ(processor.GetTranslationProcessor(), nullptr);
    if (c.missing == 3) {  // what was taken before the null stays
      EXPECT_EQ(processor.GetStoredProducerOptions(), &producerOptions);
      EXPECT_EQ(processor.GetStoredProducer(), &producer);
      EXPECT_EQ(processor.GetStoredConsumer(), nullptr);
    }
  }
}

// Translate's answer is that of the framework run, so a producer scripted to fail makes it false
// although everything was built and run just as in the good case.
TEST_F(TransProcessor, TranslateBuildsAndRunsExactlyOneFrameworkProcessor) {
  for (bool result : {true, false}) {
    SCOPED_TRACE(result);
    // Clears the counters and the journal; without it the second pass would count two processors
    // and two runs.
    standin::Reset();
    standin::ScriptedProducer script(result);
    standin::RecordingConsumer recorder;
    TestProcessor processor = Complete();
    processor.producer = &script;
    processor.consumer = &recorder;
    EXPECT_EQ(processor.Translate(), result);
    EXPECT_EQ(standin::TranslationProcessorsMade(), 1);
    EXPECT_EQ(standin::ProcessRuns(), 1);
    EXPECT_EQ(standin::LastDisableMultiThread(), false);
    // The whole journal is compared, so the order is fixed too: the threading switch is set after
    // the processor is created and before it runs, and no other journaled call may come between.
    EXPECT_EQ(standin::Journal(), (Log{"Create TranslationProcessor(Varnholt)",
                                       "DisableMultiThread TranslationProcessor(false)", "Process TranslationProcessor"}));
    EXPECT_EQ(standin::LastHostProductInfo(), QLxZEPUtils::GetHostProductInfo());
    EXPECT_EQ(script.Runs(), 1);
    EXPECT_EQ(recorder.BeginProcessCalls(), 1);
    EXPECT_NE(processor.GetTranslationProcessor(), nullptr);
  }
  TestProcessor fresh = Complete();
  EXPECT_FALSE(fresh.Process());  // nothing built yet
  // Still the one run of the last pass above, since nothing was reset in between: Process without
  // a built processor does not reach the framework.
  EXPECT_EQ(standin::ProcessRuns(), 1);
}

// Reset treats the stored pointers in two ways. The framework processor, the owned object, the
// flag, the producer options and both supports are dropped, while the producer, the consumer and
// the processor options stay as Translate stored them.
TEST_F(TransProcessor, ResetKeepsTheDerivedClasssObjectsAndReleasesItsOwn) {
  YKxHolmgateSupport supportA, supportB;
  TestProcessor processor(&supportA, &supportB, L"D:\\m\\a.step", nullptr);
  EXPECT_EQ(processor.GetSourceSupport(), &supportA);
  processor.producerOptions = &producerOptions;
  processor.producer = &producer;
  processor.consumer = &consumer;
  processor.processorOptions = &processorOptions;
  ASSERT_TRUE(processor.Translate());
  int deletions = 0;
  processor.SetOwnedObject(new CountedObject(deletions));
  processor.SetFlag(true);
  processor.Reset();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(processor.GetOwnedObject(), nullptr);
  EXPECT_FALSE(processor.GetFlag());
  EXPECT_EQ(processor.GetTranslationProcessor(), nullptr);
  EXPECT_EQ(processor.GetStoredProducerOptions(), nullptr);
  EXPECT_EQ(processor.GetSourceSupport(), nullptr);
  EXPECT_EQ(processor.GetTargetSupport(), nullptr);
  EXPECT_EQ(processor.GetStoredProducer(), &producer);
  EXPECT_EQ(processor.GetStoredConsumer(), &consumer);
  EXPECT_EQ(processor.GetStoredProcessorOptions(), &processorOptions);
  // A second Reset finds no owned object any more, so the count of deletions stays at 1.
  processor.Reset();
  EXPECT_EQ(deletions, 1);
}

// Three processors hold the same framework processor and the same owned object: the original, a
// copy made by construction and one made by assignment. The owned object must last until the last
// of them lets go, so the count goes 0, 0 and then 1 as they are released in turn.
TEST_F(TransProcessor, CopiesShareTheFrameworkProcessorAndOwnedObjectWhicheverGoesFirst) {
  for (bool originalFirst : {true, false}) {
    SCOPED_TRACE(originalFirst);
    int deletions = 0;
    auto original = std::make_unique<TestProcessor>(Complete());
    ASSERT_TRUE(original->Translate());
    original->SetOwnedObject(new CountedObject(deletions));
    original->SetFlag(true);
    auto copy = std::make_unique<TestProcessor>(*original);
    TestProcessor assigned = Complete();
    // The target of the assignment is already a complete processor, so this checks that its own
    // earlier state is replaced, not just that empty fields are filled.
    assigned = *original;
    for (const TestProcessor* p : {copy.get(), &assigned}) {
      EXPECT_EQ(p->GetTranslationProcessor(), original->GetTranslationProcessor());
      EXPECT_EQ(p->GetOwnedObject(), original->GetOwnedObject());
      EXPECT_TRUE(p->GetFlag());
      EXPECT_EQ(p->GetStoredProducer(), &producer);
      EXPECT_STREQ(p->GetFileName(), L"D:\\m\\a.step");
    }
    // References to the two pointers let the same steps run in either order of destruction.
    std::unique_ptr<TestProcessor>& first = originalFirst ? original : copy;
    std::unique_ptr<TestProcessor>& second = originalFirst ? copy : original;
    first.reset();
    EXPECT_EQ(deletions, 0);
    EXPECT_TRUE(second->Process());  // the shared framework processor is still there
    second.reset();
    // The assigned processor is still alive and holds the object, so two destructions have not
    // deleted it yet.
    EXPECT_EQ(deletions, 0);
    assigned.Reset();
    EXPECT_EQ(deletions, 1);
  }
}

// A target support passed to the constructor wins over the registered server. Without either, the
// target is null, which is why the first check has to come before the registration.
TEST_F(TransProcessor, TargetSupportDefaultsToTheRegisteredTranslationServer) {
  YKxHolmgateSupport server, given;
  EXPECT_EQ(TestProcessor(nullptr, nullptr, L"a", nullptr).GetTargetSupport(), nullptr);
  YKxHolmgateSupport::RegisterSupport(YKxHolmgateSupport::FCADTransServerGuid, &server);
  EXPECT_EQ(TestProcessor(nullptr, nullptr, L"a", nullptr).GetTargetSupport(), &server);
  EXPECT_EQ(TestProcessor(nullptr, &given, L"a", nullptr).GetTargetSupport(), &given);
  TestProcessor processor(nullptr, &given, L"a", nullptr);
  KYxPartDoc* doc = standin::NewPartDoc();
  // Initialize swaps the file name and the document but leaves the supports alone, so a processor
  // can be used again for another file.
  processor.Initialize(L"b", doc);
  EXPECT_STREQ(processor.GetFileName(), L"b");
  EXPECT_EQ(processor.GetDocument(), doc);
  EXPECT_EQ(processor.GetTargetSupport(), &given);
}

// Supports that log what the preview asks of them into one log.
class LoggedPreview : public YKxPreviewObject {
 public:
  // The log outlives the preview object, as the destructor writes to it too; this is how a test
  // sees when the object is deleted.
  explicit LoggedPreview(Log& log) : m_log(log) {}
  ~LoggedPreview() override { m_log.push_back("delete preview"); }
  void SetPreviewMode(LONG mode) override {
    m_log.push_back("SetPreviewMode " + std::to_string(mode));
    // The mode is passed on to the base so that GetPreviewMode returns it later, when the node is
    // made.
    YKxPreviewObject::SetPreviewMode(mode);
  }

 private:
  Log& m_log;
};

// Stands in for either side of a preview. The log is held by reference, so several supports can
// write to one log and the order across them can be checked, even from the const method.
class LoggedSupport : public YKxHolmgateSupport {
 public:
  LoggedSupport(Log& log, bool makesPreview) : m_log(log), m_makesPreview(makesPreview) {}
  LONG GetPreviewMode() const override {
    m_log.push_back("GetPreviewMode");
    return 7;
  }
  YKxPreviewObject* CreatePreviewObject(const wchar_t* file, YKxSceneDoc* document) override {
    // Only the presence of the document is logged, as its address would differ from run to run.
    m_log.push_back("CreatePreviewObject " + standin::detail::Narrow(file) + (document ? " doc" : " null"));
    return m_makesPreview ? new LoggedPreview(m_log) : nullptr;
  }
  JLxRootDerivedNode* CreatePreviewNode(const wchar_t* file, YKxPreviewObject* preview, YKxSceneDoc* document,
                                        LONG flags) override {
    // The mode is read from the preview object at the time of the call, so "mode 7" in this entry
    // proves that it was set beforehand. A null preview would be logged as mode -1.
    m_log.push_back("CreatePreviewNode " + standin::detail::Narrow(file) + " mode " +
                    std::to_string(preview ? preview->GetPreviewMode() : -1) + (document ? " doc " : " null ") +
                    std::to_string(flags));
    return new JLxRootDerivedNode();
  }

 private:
  Log& m_log;
  bool m_makesPreview;
};

// Follows the mode through the preview: a support answers 7, the preview object is set to 7, and
// the node is made from an object that reports 7. The entries do not name the support that wrote
// them; that the source makes the preview object shows in the barren case, where a source without
// one ends the work after a single entry.
TEST_F(TransProcessor, PreviewAsksTheSourceThenTheTargetAndDeletesThePreviewObject) {
  Log log;
  LoggedSupport source(log, true), target(log, true), barren(log, false);
  KYxPartDoc* doc = standin::NewPartDoc();
  // The caller owns the returned node. It outlives both the temporary processor and the preview
  // object, which is deleted once the node has been made.
  std::unique_ptr<JLxRootDerivedNode> node(TestProcessor(&source, &target, L"D:\\m\\a.step", doc).InitiatePreview());
  EXPECT_NE(node, nullptr);
  EXPECT_EQ(log, (Log{"CreatePreviewObject D:\\m\\a.step doc", "GetPreviewMode", "SetPreviewMode 7",
                      "CreatePreviewNode D:\\m\\a.step mode 7 doc 0", "delete preview"}));

  log.clear();
  EXPECT_EQ(TestProcessor(&barren, &target, L"f", doc).InitiatePreview(), nullptr);
  EXPECT_EQ(log, (Log{"CreatePreviewObject f doc"}));
  log.clear();
  // Both supports are needed before any work starts. With either one null the answer is null and
  // the log stays empty, so no preview object is made and then thrown away.
  EXPECT_EQ(TestProcessor(nullptr, &target, L"f", doc).InitiatePreview(), nullptr);
  EXPECT_EQ(TestProcessor(&source, nullptr, L"f", doc).InitiatePreview(), nullptr);
  EXPECT_EQ(log, Log{});
}

// Builds a framework answer with only the version fields filled. The number comes before the text
// here, the other way round from SetNewerVersion.
ZEP::FileQueryResult Query(const char16_t* version, std::int32_t newer, const char16_t* newerText) {
  ZEP::FileQueryResult query;
  query.SetVersion(version);
  query.SetNewerVersion(newerText, newer);
  return query;
}

// Only the exact text "Unknown Version" leads to the newer fields; the lower-case spelling is
// treated like any other version and is supported. An unknown version that is not newer is
// supported as well, though its text 31.0 is still copied. If it is newer, the host variant
// decides: without it the answer is false even where future files are supported, and with it the
// future support's answer counts.
TEST_F(TransProcessor, VersionCheckOfQueriedFiles) {
  struct Case {
    const char16_t* version;
    std::int32_t newer;
    bool hostVariant;
    bool futureSupported;
    bool answer;
    bool outNewer;
    const char16_t* outNewerText;
  } cases[] = {
      {u"2.0", 1, false, false, true, false, u""},  // only an unknown version takes the newer answers
      {u"Unknown Version", 0, false, false, true, false, u"31.0"},
      {u"Unknown Version", 1, false, true, false, true, u"31.0"},
      {u"Unknown Version", 1, true, false, false, true, u"31.0"},
      {u"Unknown Version", 1, true, true, true, true, u"31.0"},
      {u"unknown version", 1, false, false, true, false, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    standin::Reset();
    standin::SetVarnholtX(c.hostVariant);
    standin::SetFutureVersionSupported(c.futureSupported);
    const ZEP::FileQueryResult framework = Query(c.version, c.newer, u"31.0");
    const QLxFileQueryResult query(&framework);
    // Starts with values that no case expects together, so a field that the check failed to
    // overwrite would show up as "old" or true.
    QLxTransProcessor::QLxFileQuery out{true, u"old", u"old"};
    EXPECT_EQ(QLxTransProcessor::IsVersionSupported(L"D:\\m\\a.step", &query, out), c.answer);
    EXPECT_EQ(out.version, ZEP::UTF16String(c.version));
    EXPECT_EQ(out.isNewerVersion, c.outNewer);
    EXPECT_EQ(out.newerVersion, ZEP::UTF16String(c.outNewerText));
    // The future support may be asked only when all three conditions hold. The view makes this a
    // comparison of characters, not of pointers.
    EXPECT_EQ(standin::JournalHas("YKxOpenFutureCADSupport::IsVersionSupported D:\\m\\a.step false false"),
              c.hostVariant && c.newer && c.version == std::u16string_view(u"Unknown Version"));
  }
  QLxTransProcessor::QLxFileQuery out{true, u"old", u"old"};
  // Without a query there is nothing to copy: the answer is false and the output keeps what the
  // caller put in.
  EXPECT_FALSE(QLxTransProcessor::IsVersionSupported(L"D:\\m\\a.step", nullptr, out));
  EXPECT_TRUE(out.isNewerVersion);
  EXPECT_EQ(out.version, ZEP::UTF16String(u"old"));
}

TEST_F(TransProcessor, FileQueryResultKeepsEveryAnswerWithItsStatus) {
  const QLxFileQueryResult none(nullptr);
  // The list holds copies, so both a copy of the empty result and a copy of a copy are read. A
  // result built from null has zero for each number and status and empty texts.
  for (const QLxFileQueryResult& empty : {none, QLxFileQueryResult(none)}) {
    EXPECT_EQ(empty.GetFirstValue(), 0);
    EXPECT_EQ(empty.GetFirstValueStatus(), 0);
    EXPECT_EQ(empty.GetAssembly(), 0);
    EXPECT_EQ(empty.GetAssemblyStatus(), 0);
    EXPECT_TRUE(empty.GetVersion().empty());
    EXPECT_EQ(empty.GetVersionStatus(), 0);
    EXPECT_TRUE(empty.GetNewerVersionText().empty());
    EXPECT_EQ(empty.GetNewerVersion(), 0);
    EXPECT_EQ(empty.GetNewerVersionStatus(), 0);
  }
  ZEP::FileQueryResult framework;
  // Values and statuses differ within each pair, as in 5 with status 3, so a getter that returned
  // its neighbour's field would fail.
  framework.SetFirstValue(5, 3);
  framework.SetAssembly(1, ZEP::kQueryStatusSpecified);
  framework.SetVersion(u"2024", 2);
  framework.SetNewerVersion(u"31.0", 1, ZEP::kQueryStatusUnspecified);
  QLxFileQueryResult moved(&framework);
  // The answers are read only from the object moved into, which must hold all of them by itself.
  QLxFileQueryResult query = std::move(moved);
  EXPECT_EQ(query.GetFirstValue(), 5);
  EXPECT_EQ(query.GetFirstValueStatus(), 3);
  EXPECT_EQ(query.GetAssembly(), 1);
  EXPECT_EQ(query.GetAssemblyStatus(), 1);
  EXPECT_EQ(query.GetVersion(), ZEP::UTF16String(u"2024"));
  EXPECT_EQ(query.GetVersionStatus(), 2);
  EXPECT_EQ(query.GetNewerVersionText(), ZEP::UTF16String(u"31.0"));
  EXPECT_EQ(query.GetNewerVersion(), 1);
  EXPECT_EQ(query.GetNewerVersionStatus(), 0);
}

}  // namespace
