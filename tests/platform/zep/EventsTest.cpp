/*
 * Checks how translation events travel to listeners and what survives copying. Events are built by
 * hand and sent with DeliverTo, or passed straight to OnEvent, so no processor takes part. Results
 * are read in two ways: from the overload names that OverloadLog collects, and through
 * dynamic_cast on the copies that Clone or EventHistoryListener made. A copy has to own its data,
 * since the tests destroy the original before looking at the copy's contents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/zep/EventHistoryListener.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/QBLConversionEvent.h"
#include "platform/zep/TranslationCancelledEvent.h"
#include "platform/zep/TranslationEndEvent.h"
#include "platform/zep/TranslationFailedException.h"
#include "platform/zep/TranslationProgressEvent.h"
#include "platform/zep/TranslationStartEvent.h"
#include "platform/zep/WorkDataEvent.h"

namespace {

using namespace ZEP;

// Names the OnEvent overload each delivery reached.
class OverloadLog : public ITranslationEventListener {
 public:
  void OnEvent(const WorkDataEvent*) override { hits.push_back("WorkData"); }
  void OnEvent(const TranslationEndEvent*) override { hits.push_back("End"); }
  void OnEvent(const ObjectProcessEvent*) override { hits.push_back("ObjectProcess"); }
  void OnEvent(const ExceptionEvent*) override { hits.push_back("Exception"); }
  void OnEvent(const TranslationCancelledEvent*) override { hits.push_back("Cancelled"); }
  void OnEvent(const TranslationProgressEvent*) override { hits.push_back("Progress"); }
  void OnEvent(const TranslationStartEvent*) override { hits.push_back("Start"); }
  std::vector<std::string> hits;
};

// The two messages differ in severity, number and text, and the second also carries a debug
// string. Each call builds an equal set, so a test can compare a stored list with a fresh call.
GeomProcessMessageSet TwoMessages() {
  return {GeomProcessMessage(Import::kSeverityWarning, 50, "face 1"),
          GeomProcessMessage(Import::kSeverityDebug, 7, "edge 2", u"split")};
}

TEST(FrameworkEvents, EachEventReachesTheOverloadOfItsTypeAndClonesKeepTheType) {
  struct Case {
    // Hands over a new heap object on each call, so the caller has to take ownership.
    std::function<Event*()> make;
    const char* overload;
  } cases[] = {
      {[] { return new TranslationStartEvent; }, "Start"},
      {[] { return new TranslationEndEvent(true); }, "End"},
      {[] { return new TranslationCancelledEvent; }, "Cancelled"},
      {[] { return new TranslationProgressEvent(40); }, "Progress"},
      {[] { return new WorkDataEvent(u"reading"); }, "WorkData"},
      {[] { return new ObjectProcessEvent("B1"); }, "ObjectProcess"},
      {[] { return new QBLConversionEvent("B1", TwoMessages()); }, "ObjectProcess"},
      {[] { return new ExceptionEvent(TranslationFailedException()); }, "Exception"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Event> event(c.make());
    std::unique_ptr<Event> copy(event->Clone());
    // typeid on the dereferenced pointers compares dynamic types. A QBLConversionEvent cloned as a
    // plain ObjectProcessEvent would still reach the expected overload, and only this check would
    // notice.
    EXPECT_EQ(typeid(*copy), typeid(*event)) << c.overload;
    OverloadLog log;
    copy->DeliverTo(log);
    // Comparing the whole vector also fails when a delivery reaches no overload or more than one.
    EXPECT_EQ(log.hits, std::vector<std::string>{c.overload});
  }
}

TEST(FrameworkEvents, ExceptionEventOwnsAnIndependentCopyOfItsException) {
  auto event = std::make_unique<ExceptionEvent>(
      FileException(FileException::kFileNotFound, u"C:\\parts\\gear.ipt", kComponentRoleProducer));
  std::unique_ptr<Event> copy(event->Clone());
  event.reset();  // the copy must not refer to the original's exception

  // The reference cast throws std::bad_cast if the clone lost its type, while the pointer cast
  // below yields null, which the ASSERT stops before it is dereferenced.
  const auto* exception = dynamic_cast<const ExceptionEvent&>(*copy).ExceptionObject();
  const auto* file = dynamic_cast<const FileException*>(exception);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->ErrorCode(), FileException::kFileNotFound);
  EXPECT_EQ(file->FileName(), UTF16String(u"C:\\parts\\gear.ipt"));
  EXPECT_EQ(file->Reporter(), kComponentRoleProducer);
  // The exception's own type is kept too: a file exception does not pass for the other exception
  // type.
  EXPECT_EQ(dynamic_cast<const TranslationFailedException*>(exception), nullptr);

  // Codes the framework does not name pass through as numbers.
  const FileException unnamed(static_cast<FileException::FileErrorCodeEnum>(12), u"x");
  std::unique_ptr<Exception> unnamedCopy(unnamed.Clone());
  EXPECT_EQ(dynamic_cast<FileException&>(*unnamedCopy).ErrorCode(), 12);
}

TEST(FrameworkEvents, HistoryKeepsCopiesInOrderThatOutliveTheDeliveredEvents) {
  EventHistoryListener history;
  {
    QBLConversionEvent conversion("B7", TwoMessages());
    TranslationProgressEvent progress(60);
    conversion.DeliverTo(history);
    progress.DeliverTo(history);
    history.OnEvent(static_cast<const ExceptionEvent*>(nullptr));  // nothing to keep
  }
  // Both local events are destroyed by now, so what follows reads the listener's own copies. A
  // count of 2 also shows that the null event left no entry.
  ASSERT_EQ(history.EventsCount(), 2u);
  const auto* conversion = dynamic_cast<QBLConversionEvent*>(history.EventAt(0));
  ASSERT_NE(conversion, nullptr);
  EXPECT_EQ(conversion->ObjectId(), UTF8String("B7"));
  EXPECT_EQ(conversion->QBLErrorList(), TwoMessages());
  EXPECT_EQ(conversion->QBLErrorList().At(1).DebugString(), UTF16String(u"split"));
  EXPECT_EQ(dynamic_cast<TranslationProgressEvent&>(*history.EventAt(1)).Percent(), 60);
  // An index equal to the count gives null and does not throw.
  EXPECT_EQ(history.EventAt(2), nullptr);
  history.Clear();
  EXPECT_EQ(history.EventsCount(), 0u);
}

}  // namespace
