/*
 * Runs one translation by letting the producer push objects and events into a sink that lives only
 * for the run. The sink sends objects to the consumer by double dispatch and events to the
 * consumer's listener. The consumer's BeginProcess and EndProcess enclose production, and the
 * start and end events enclose both.
 */
#include "platform/zep/TranslationProcessor.h"

#include <memory>

#include "platform/standin/Controls.h"
#include "platform/standin/detail/ZepHooks.h"
#include "platform/zep/IConsumer.h"
#include "platform/zep/IObject.h"
#include "platform/zep/IObjectVisitor.h"
#include "platform/zep/IProducer.h"
#include "platform/zep/TranslationEndEvent.h"
#include "platform/zep/TranslationStartEvent.h"

namespace ZEP {
namespace {

// Hands each object to the consumer's Consume overload of its type.
class ConsumerDispatch : public IObjectVisitor {
 public:
  explicit ConsumerDispatch(IConsumer& consumer) : m_consumer(consumer) {}

  void Visit(IFile* file) override { m_result = m_consumer.Consume(file); }
  void Visit(IPart* part) override { m_result = m_consumer.Consume(part); }
  void Visit(IAssembly* assembly) override { m_result = m_consumer.Consume(assembly); }
  void Visit(IInstance* instance) override { m_result = m_consumer.Consume(instance); }
  void Visit(IPolygonMesh* mesh) override { m_result = m_consumer.Consume(mesh); }

  // The visitor returns nothing, so the answer travels through m_result. It is reset first because
  // the dispatcher is reused for the whole run, and an object that calls no Visit would otherwise
  // get the previous object's answer.
  ConsumptionResultEnum Dispatch(IObject& object) {
    m_result = kConsumeSkip;  // a kind the consumer has no overload for
    object.AcceptVisitor(*this);
    return m_result;
  }

 private:
  IConsumer& m_consumer;
  ConsumptionResultEnum m_result = kConsumeSkip;
};

class RunSink : public IProductionSink {
 public:
  RunSink(IConsumer& consumer, ITranslationEventListener* listener) : m_dispatch(consumer), m_listener(listener) {}

  ConsumptionResultEnum PushObject(IObject* object) override {
    return object ? m_dispatch.Dispatch(*object) : kConsumeSkip;
  }

  // Takes ownership of the raw pointer: the event is deleted after delivery, and also when there
  // is no listener.
  void PushEvent(Event* event) override { Deliver(std::unique_ptr<Event>(event)); }

  void Deliver(std::unique_ptr<Event> event) {
    if (event && m_listener) event->DeliverTo(*m_listener);
  }

 private:
  ConsumerDispatch m_dispatch;
  ITranslationEventListener* m_listener;
};

}  // namespace

TranslationProcessor::TranslationProcessor(const HostProductInfo& hostInfo, IProducer* producer,
                                           IConsumer* consumer, ProcessorOptions* options)
    : m_hostInfo(hostInfo), m_producer(producer), m_consumer(consumer), m_options(options) {
  standin::detail::NoteProcessorMade(hostInfo);
}

TranslationProcessor::~TranslationProcessor() = default;

void TranslationProcessor::DisableMultiThread(bool disable) {
  m_multiThreadDisabled = disable;
  standin::detail::NoteDisableMultiThread(disable);
}

bool TranslationProcessor::Process() {
  standin::detail::NoteProcessRun();
  // The run is noted above even when it ends here; in that case no event is sent.
  if (!m_producer || !m_consumer) return false;

  // The listener is asked for once, before BeginProcess, and used until the end event.
  RunSink sink(*m_consumer, m_consumer->TranslationEventListener());
  sink.Deliver(std::make_unique<TranslationStartEvent>());
  m_consumer->BeginProcess();
  const bool succeeded = m_producer->Produce(sink);
  // Called whether Produce answered true or false, so a consumer can't take it as a sign of
  // success; the result goes into the end event and the return value.
  m_consumer->EndProcess();
  sink.Deliver(std::make_unique<TranslationEndEvent>(succeeded));
  return succeeded;
}

}  // namespace ZEP
