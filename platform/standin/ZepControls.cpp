#include "platform/standin/ZepControls.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/detail/ZepHooks.h"
#include "platform/zep/Exception.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/ObjectProcessEvent.h"
#include "platform/zep/TranslationCancelledEvent.h"
#include "platform/zep/TranslationEndEvent.h"
#include "platform/zep/TranslationProgressEvent.h"
#include "platform/zep/TranslationStartEvent.h"
#include "platform/zep/UTF8String.h"
#include "platform/zep/WorkDataEvent.h"

namespace standin {
namespace {

struct ProcessorCounters {
  int made = 0;
  int runs = 0;
  std::optional<bool> lastDisableMultiThread;
  std::optional<ZEP::HostProductInfo> lastHostInfo;
};

ProcessorCounters& counters() {
  static ProcessorCounters c;
  return c;
}

const detail::ResetHook resetCounters([] { counters() = ProcessorCounters{}; });

std::string Utf8Of(const ZEP::UTF16String& text) { return ZEP::UTF8String(text).str(); }

}  // namespace

ScriptedProducer& ScriptedProducer::AddObject(std::unique_ptr<ZEP::IObject> object) {
  m_steps.push_back(Step{std::move(object), nullptr});
  return *this;
}

ScriptedProducer& ScriptedProducer::AddEvent(std::unique_ptr<ZEP::Event> event) {
  m_steps.push_back(Step{nullptr, std::move(event)});
  return *this;
}

ScriptedProducer& ScriptedProducer::SetResult(bool result) {
  m_result = result;
  return *this;
}

ScriptedProducer& ScriptedProducer::SetFileQuery(std::optional<ZEP::FileQueryResult> query) {
  m_fileQuery = std::move(query);
  return *this;
}

const standin::detail::FailurePoint g_failsQueryFile("IProducer::QueryFile");

std::unique_ptr<ZEP::FileQueryResult> ScriptedProducer::QueryFile() {
  if (detail::ShouldFail("IProducer::QueryFile"))
    throw ZEP::Exception(ZEP::kComponentRoleProducer, "the file cannot be queried");
  return m_fileQuery ? std::make_unique<ZEP::FileQueryResult>(*m_fileQuery) : nullptr;
}

bool ScriptedProducer::Produce(ZEP::IProductionSink& sink) {
  ++m_runs;
  for (const Step& step : m_steps) {
    if (step.object)
      m_answers.push_back(sink.PushObject(step.object.get()));
    else if (step.event)
      sink.PushEvent(step.event->Clone());
  }
  return m_result;
}

// Logs each event into the consumer's log before keeping it.
class RecordingConsumer::LoggingListener : public ZEP::EventHistoryListener {
 public:
  explicit LoggingListener(std::vector<std::string>& log) : m_log(log) {}

  void OnEvent(const ZEP::WorkDataEvent* event) override {
    Note("WorkDataEvent", event ? " " + Utf8Of(event->Description()) : "");
    EventHistoryListener::OnEvent(event);
  }
  void OnEvent(const ZEP::TranslationEndEvent* event) override {
    Note("TranslationEndEvent", event ? (event->Succeeded() ? " true" : " false") : "");
    EventHistoryListener::OnEvent(event);
  }
  void OnEvent(const ZEP::ObjectProcessEvent* event) override {
    Note("ObjectProcessEvent", event ? " " + event->ObjectId().str() : "");
    EventHistoryListener::OnEvent(event);
  }
  void OnEvent(const ZEP::ExceptionEvent* event) override {
    Note("ExceptionEvent", "");
    EventHistoryListener::OnEvent(event);
  }
  void OnEvent(const ZEP::TranslationCancelledEvent* event) override {
    Note("TranslationCancelledEvent", "");
    EventHistoryListener::OnEvent(event);
  }
  void OnEvent(const ZEP::TranslationProgressEvent* event) override {
    Note("TranslationProgressEvent", event ? " " + std::to_string(event->Percent()) : "");
    EventHistoryListener::OnEvent(event);
  }
  void OnEvent(const ZEP::TranslationStartEvent* event) override {
    Note("TranslationStartEvent", "");
    EventHistoryListener::OnEvent(event);
  }

 private:
  void Note(const char* kind, const std::string& suffix) {
    m_log.push_back(std::string("OnEvent(") + kind + ")" + suffix);
  }

  std::vector<std::string>& m_log;
};

RecordingConsumer::RecordingConsumer()
    : m_listener(std::make_unique<LoggingListener>(m_log)), m_activeListener(m_listener.get()) {}

RecordingConsumer::~RecordingConsumer() = default;

ZEP::ITranslationEventListener* RecordingConsumer::TranslationEventListener() { return m_activeListener; }

void RecordingConsumer::BeginProcess() {
  ++m_beginCalls;
  m_log.emplace_back("BeginProcess");
}

void RecordingConsumer::EndProcess() {
  ++m_endCalls;
  m_log.emplace_back("EndProcess");
}

ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IPart* part) { return Record("IPart", part); }
ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IFile* file) { return Record("IFile", file); }
ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IAssembly* assembly) {
  return Record("IAssembly", assembly);
}
ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IInstance* instance) {
  return Record("IInstance", instance);
}

ZEP::EventHistoryListener& RecordingConsumer::History() { return *m_listener; }

ZEP::ConsumptionResultEnum RecordingConsumer::Record(const char* kind, ZEP::IObject* object) {
  m_consumed.push_back(object);
  m_log.push_back(std::string("Consume(") + kind + ") " + (object ? object->Id().str() : std::string("null")));
  return m_answer;
}

int TranslationProcessorsMade() { return counters().made; }
int ProcessRuns() { return counters().runs; }
std::optional<bool> LastDisableMultiThread() { return counters().lastDisableMultiThread; }
std::optional<ZEP::HostProductInfo> LastHostProductInfo() { return counters().lastHostInfo; }

namespace detail {

void NoteProcessorMade(const ZEP::HostProductInfo& hostInfo) {
  ++counters().made;
  counters().lastHostInfo = hostInfo;
  Record("Create TranslationProcessor(" + Utf8Of(hostInfo.ProductName()) + ")");
}

void NoteDisableMultiThread(bool disable) {
  counters().lastDisableMultiThread = disable;
  Record(std::string("DisableMultiThread TranslationProcessor(") + (disable ? "true" : "false") + ")");
}

void NoteProcessRun() {
  ++counters().runs;
  Record("Process TranslationProcessor");
}

}  // namespace detail
}  // namespace standin
