/*
 * Runs TranslationProcessor between a scripted producer and a recording consumer. Process sends a
 * start event, calls BeginProcess, lets the producer play its script, calls EndProcess and sends
 * an end event with the result. Objects go to the consumer's Consume, whose answers are recorded
 * by the producer, while events go to the consumer's listener. The standin functions count
 * processors and runs for the whole process, which is why the fixture resets them before each
 * test.
 */
#include "platform/zep/TranslationProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/ZepControls.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/ProcessorOptions.h"
#include "platform/zep/QBLConversionEvent.h"
#include "platform/zep/TranslationEndEvent.h"
#include "platform/zep/TranslationStartEvent.h"

namespace {

using standin::RecordingConsumer;
using standin::ScriptedProducer;
using Log = std::vector<std::string>;

// Producer and consumer live as long as the test, whereas Run makes a processor for each call.
// What adds up over several runs is therefore held by these members.
class FrameworkRun : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }

  // A file holding an assembly of one instance and a part, with a conversion
  // message and a missing-file exception along the way.
  static void ScriptModel(ScriptedProducer& script, bool result) {
    // The order is part of the contract with the tests: four objects, then the conversion event,
    // then the exception event. Expected logs and history indexes rely on it. Each unique_ptr
    // hands its object over to the script.
    script.SetResult(result)
        .AddObject(std::make_unique<standin::ScriptedFile>("F1"))
        .AddObject(std::make_unique<standin::ScriptedAssembly>("A1"))
        .AddObject(std::make_unique<standin::ScriptedInstance>("I1"))
        .AddObject(std::make_unique<standin::ScriptedPart>("P1"))
        .AddEvent(std::make_unique<ZEP::QBLConversionEvent>(
            "P1", ZEP::GeomProcessMessageSet{ZEP::GeomProcessMessage(Import::kSeverityWarning, 12, "P1")}))
        .AddEvent(std::make_unique<ZEP::ExceptionEvent>(
            ZEP::FileException(ZEP::FileException::kFileNotFound, u"sub.ipt", ZEP::kComponentRoleProducer)));
  }

  // Builds a new processor on the same producer and consumer, so a second call replays the script
  // and adds to the consumer's log. The flag is set before Process, and the journal test expects
  // that order.
  bool Run(bool disableMultiThread = false) {
    ZEP::TranslationProcessor processor(info, &producer, &consumer, &options);
    processor.DisableMultiThread(disableMultiThread);
    return processor.Process();
  }

  ZEP::HostProductInfo info{u"Varnholt", "29.1", true};
  ZEP::ProcessorOptions options;
  ScriptedProducer producer;
  RecordingConsumer consumer;
};

TEST_F(FrameworkRun, DeliversStartBeginObjectsAndEventsInScriptOrderEndThenEndEvent) {
  // Each pass has its own script and recorder, since a shared recorder would still hold the log of
  // the first pass.
  for (bool result : {true, false}) {
    ScriptedProducer script;
    RecordingConsumer recorder;
    ScriptModel(script, result);
    ZEP::TranslationProcessor processor(info, &script, &recorder, &options);
    // The return value is the scripted result. An exception event in the script does not turn true
    // into false.
    EXPECT_EQ(processor.Process(), result);
    // The conversion event appears under ObjectProcessEvent with its object id, because that is
    // the overload it is delivered to.
    EXPECT_EQ(recorder.Log(), (Log{
                               "OnEvent(TranslationStartEvent)",
                               "BeginProcess",
                               "Consume(IFile) F1",
                               "Consume(IAssembly) A1",
                               "Consume(IInstance) I1",
                               "Consume(IPart) P1",
                               "OnEvent(ObjectProcessEvent) P1",
                               "OnEvent(ExceptionEvent)",
                               "EndProcess",
                               std::string("OnEvent(TranslationEndEvent) ") + (result ? "true" : "false"),
                           }));
  }
}

TEST_F(FrameworkRun, ConsumerSeesTheProducersObjectsAndTheProducerHearsTheAnswers) {
  ScriptModel(producer, true);
  consumer.SetAnswer(ZEP::kConsumeStop);
  ASSERT_TRUE(Run());
  // A consumer that answers kConsumeStop is still offered all four objects: the scripted producer
  // records the answers and plays on.
  ASSERT_EQ(consumer.Consumed().size(), 4u);
  EXPECT_EQ(consumer.Consumed()[0]->Id(), ZEP::UTF8String("F1"));
  EXPECT_EQ(producer.Answers(), std::vector<ZEP::ConsumptionResultEnum>(4, ZEP::kConsumeStop));
  EXPECT_EQ(consumer.BeginProcessCalls(), 1);
  EXPECT_EQ(consumer.EndProcessCalls(), 1);
}

TEST_F(FrameworkRun, ListenerKeepsEveryEventOfTheRunWithItsData) {
  ScriptModel(producer, false);
  ASSERT_FALSE(Run());
  ZEP::EventHistoryListener& history = consumer.History();
  // Four events are start, conversion, exception and end. The four consumed objects are not events
  // and leave nothing in the history.
  ASSERT_EQ(history.EventsCount(), 4u);
  EXPECT_NE(dynamic_cast<ZEP::TranslationStartEvent*>(history.EventAt(0)), nullptr);
  const auto* conversion = dynamic_cast<ZEP::QBLConversionEvent*>(history.EventAt(1));
  ASSERT_NE(conversion, nullptr);
  // 12 is the message number given in ScriptModel, so the event's data was kept along with its
  // type.
  EXPECT_EQ(conversion->QBLErrorList().At(0).MessageType(), 12);
  const auto* exception = dynamic_cast<ZEP::ExceptionEvent*>(history.EventAt(2));
  ASSERT_NE(exception, nullptr);
  const auto* file = dynamic_cast<const ZEP::FileException*>(exception->ExceptionObject());
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->FileName(), ZEP::UTF16String(u"sub.ipt"));
  const auto* end = dynamic_cast<ZEP::TranslationEndEvent*>(history.EventAt(3));
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->Succeeded());
}

TEST_F(FrameworkRun, ScriptReplaysAndARunWithoutListenerStillConsumes) {
  ScriptModel(producer, true);
  ASSERT_TRUE(Run());
  // Without a listener the second run has nowhere to send events, so the log ends with EndProcess
  // and not with the end event.
  consumer.SetEventListener(nullptr);
  ASSERT_TRUE(Run());
  EXPECT_EQ(producer.Runs(), 2);
  // Four objects in each of two runs.
  EXPECT_EQ(consumer.Consumed().size(), 8u);
  EXPECT_EQ(consumer.History().EventsCount(), 4u) << "only the first run had a listener";
  EXPECT_EQ(consumer.Log().back(), "EndProcess");
}

TEST_F(FrameworkRun, CountersAndJournalRecordWhatWasAskedOfTheProcessor) {
  // Before the first processor exists the counts are zero and the optional is empty, which differs
  // from a recorded false.
  EXPECT_EQ(standin::TranslationProcessorsMade(), 0);
  EXPECT_FALSE(standin::LastDisableMultiThread().has_value());
  ScriptModel(producer, true);
  Run(false);
  Run(true);
  EXPECT_EQ(standin::TranslationProcessorsMade(), 2);
  EXPECT_EQ(standin::ProcessRuns(), 2);
  // Only the most recent call counts: false was set by the first run and true by the second.
  EXPECT_EQ(standin::LastDisableMultiThread(), true);
  EXPECT_EQ(standin::LastHostProductInfo(), info);
  // Creation, flag and run are logged in call order, once for each Run.
  EXPECT_EQ(standin::Journal(), (Log{
                                    "Create TranslationProcessor(Varnholt)",
                                    "DisableMultiThread TranslationProcessor(false)",
                                    "Process TranslationProcessor",
                                    "Create TranslationProcessor(Varnholt)",
                                    "DisableMultiThread TranslationProcessor(true)",
                                    "Process TranslationProcessor",
                                }));
  // Checks the reset itself, since the fixture depends on it to separate the tests.
  standin::Reset();
  EXPECT_EQ(standin::TranslationProcessorsMade(), 0);
  EXPECT_EQ(standin::ProcessRuns(), 0);
  EXPECT_FALSE(standin::LastDisableMultiThread().has_value());
  EXPECT_FALSE(standin::LastHostProductInfo().has_value());
}

TEST_F(FrameworkRun, MissingProducerOrConsumerRunsNothing) {
  ScriptModel(producer, true);
  ZEP::TranslationProcessor noProducer(info, nullptr, &consumer, &options);
  ZEP::TranslationProcessor noConsumer(info, &producer, nullptr, &options);
  EXPECT_FALSE(noProducer.Process());
  EXPECT_FALSE(noConsumer.Process());
  // Not even the start event or BeginProcess reaches the consumer when the producer is missing.
  EXPECT_TRUE(consumer.Log().empty());
  EXPECT_EQ(producer.Runs(), 0);
  // Both calls are counted although they returned false, so this number counts calls to Process
  // and not completed translations.
  EXPECT_EQ(standin::ProcessRuns(), 2);
}

}  // namespace
