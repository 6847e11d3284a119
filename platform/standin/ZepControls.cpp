/*
 * Plays both ends of a translation for a test. A scripted producer replays objects and events into
 * a sink, a recording consumer logs what it is handed and gives a preset answer, and a scripted
 * mesh serves vertices, normals and polygons by index. Apart from these, the Note functions in
 * detail keep one record of the processors made and run, which the free query functions read and a
 * reset hook clears.
 */
#include "platform/standin/ZepControls.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/detail/ZepHooks.h"
#include "platform/zep/Exception.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/ObjectProcessEvent.h"
#include "platform/zep/PolygonFactory.h"
#include "platform/zep/TranslationCancelledEvent.h"
#include "platform/zep/TranslationEndEvent.h"
#include "platform/zep/TranslationProgressEvent.h"
#include "platform/zep/TranslationStartEvent.h"
#include "platform/zep/UTF8String.h"
#include "platform/zep/WorkDataEvent.h"

namespace standin {
namespace {

// An empty optional means that nothing was noted since the last reset, which a test can tell apart
// from a noted false.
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

// Replaces the whole record, so a field added to the struct is reset without a change here.
const detail::ResetHook resetCounters([] { counters() = ProcessorCounters{}; });

std::string Utf8Of(const ZEP::UTF16String& text) { return ZEP::UTF8String(text).str(); }

}  // namespace

// A step carries an object or an event and leaves the other pointer null; Produce tells the kind
// by that. Both kinds share one list, so they are replayed in the order they were added.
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

// The same name that QueryFile passes to ShouldFail; change the two together.
const standin::detail::FailurePoint g_failsQueryFile("IProducer::QueryFile");

std::unique_ptr<ZEP::FileQueryResult> ScriptedProducer::QueryFile() {
  // Asked before the scripted answer, so a requested failure throws even when a query result is
  // set.
  if (detail::ShouldFail("IProducer::QueryFile"))
    throw ZEP::Exception(ZEP::kComponentRoleProducer, "the file cannot be queried");
  // Hands out a fresh copy each time, so the script keeps its own and can be queried again;
  // without a scripted result the answer is null.
  return m_fileQuery ? std::make_unique<ZEP::FileQueryResult>(*m_fileQuery) : nullptr;
}

// Objects are lent to the sink as plain pointers and stay owned by their step, while events go out
// as clones, so the same script can run again. Answers pile up over runs: two objects produced
// twice leave four. An answer neither stops the loop nor alters the result, which is the one set
// by SetResult. A step with both pointers null is skipped.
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
  // Holds the log by reference, so the log must outlive the listener.
  explicit LoggingListener(std::vector<std::string>& log) : m_log(log) {}

  // As in the overloads below, a null event is logged by its kind alone and still passed on. The
  // call to the base must be qualified, since a plain OnEvent would come back to this override.
  void OnEvent(const ZEP::WorkDataEvent* event) override {
    Note("WorkDataEvent", event ? " " + Utf8Of(event->Description()) : "");
    EventHistoryListener::OnEvent(event);
  }
  // A successful end is logged as "OnEvent(TranslationEndEvent) true".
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
  // The suffix brings its own leading space, so an event without details leaves no trailing blank.
  void Note(const char* kind, const std::string& suffix) {
    m_log.push_back(std::string("OnEvent(") + kind + ")" + suffix);
  }

  std::vector<std::string>& m_log;
};

// Members are initialized in the order they are declared, so m_listener must be declared ahead of
// m_activeListener, which takes its pointer.
RecordingConsumer::RecordingConsumer()
    : m_listener(std::make_unique<LoggingListener>(m_log)), m_activeListener(m_listener.get()) {}

RecordingConsumer::~RecordingConsumer() = default;

// May differ from the logging listener that History returns; the two are the same at construction.
ZEP::ITranslationEventListener* RecordingConsumer::TranslationEventListener() { return m_activeListener; }

void RecordingConsumer::BeginProcess() {
  ++m_beginCalls;
  m_log.emplace_back("BeginProcess");
}

void RecordingConsumer::EndProcess() {
  ++m_endCalls;
  m_log.emplace_back("EndProcess");
}

// The overloads differ only in the label they log; the parameter type picks it, not a look at the
// object.
ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IPart* part) { return Record("IPart", part); }
ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IFile* file) { return Record("IFile", file); }
ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IAssembly* assembly) {
  return Record("IAssembly", assembly);
}
ZEP::ConsumptionResultEnum RecordingConsumer::Consume(ZEP::IInstance* instance) {
  return Record("IInstance", instance);
}

ZEP::EventHistoryListener& RecordingConsumer::History() { return *m_listener; }

// Null is recorded too, as in "Consume(IPart) null". The id is turned into text at once, so the
// log can be read without going back to the object. The return value is the preset answer,
// whatever was consumed.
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

// The recorded line shows just the product name; the full host information is kept for
// LastHostProductInfo, where a later processor overwrites it.
void NoteProcessorMade(const ZEP::HostProductInfo& hostInfo) {
  ++counters().made;
  counters().lastHostInfo = hostInfo;
  Record("Create TranslationProcessor(" + Utf8Of(hostInfo.ProductName()) + ")");
}

// The counter record holds the latest value only, while a line is recorded for each call.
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

// --- polygon meshes ---------------------------------------------------------------

namespace standin {

ScriptedPolygonMesh& ScriptedPolygonMesh::AddVertex(double x, double y, double z) {
  m_vertices.push_back({x, y, z});
  return *this;
}

ScriptedPolygonMesh& ScriptedPolygonMesh::AddNormal(double x, double y, double z) {
  m_normals.push_back({x, y, z});
  return *this;
}

// The indices are stored unchecked and count from 0 in the order AddVertex and AddNormal were
// called. The normals may be fewer than the vertices; PolygonAt handles that.
ScriptedPolygonMesh& ScriptedPolygonMesh::AddPolygon(std::vector<std::uint32_t> vertices,
                                                     std::vector<std::uint32_t> normals) {
  m_polygons.push_back({true, std::move(vertices), std::move(normals)});
  return *this;
}

// Takes up an index and counts in PolygonCount, yet PolygonAt answers kNotSpecified for it.
ScriptedPolygonMesh& ScriptedPolygonMesh::AddUnspecifiedPolygon() {
  m_polygons.push_back({false, {}, {}});
  return *this;
}

std::uint32_t ScriptedPolygonMesh::VertexCount() const { return static_cast<std::uint32_t>(m_vertices.size()); }

// An index past the end gives a value-initialized vertex instead of an error; VertexNormalAt does
// the same for normals.
ZEP::PolygonVertex ScriptedPolygonMesh::VertexAt(std::uint32_t index) const {
  return index < m_vertices.size() ? m_vertices[index] : ZEP::PolygonVertex{};
}

std::uint32_t ScriptedPolygonMesh::VertexNormalCount() const {
  return static_cast<std::uint32_t>(m_normals.size());
}

ZEP::Normal ScriptedPolygonMesh::VertexNormalAt(std::uint32_t index) const {
  return index < m_normals.size() ? m_normals[index] : ZEP::Normal{};
}

std::uint32_t ScriptedPolygonMesh::PolygonCount() const { return static_cast<std::uint32_t>(m_polygons.size()); }

// Builds a new polygon on each successful call and keeps no pointer to it. `polygon` is written
// only when the answer is kSpecified, so a caller must check the answer before using it.
ZEP::IsValueSpecifiedEnum ScriptedPolygonMesh::PolygonAt(std::uint32_t index, ZEP::IPolygon*& polygon) const {
  // Counts each call, including those that end in kNotSpecified.
  ++m_polygonAtCalls;
  if (index >= m_polygons.size() || !m_polygons[index].specified) return ZEP::kNotSpecified;
  const ScriptedPolygon& scripted = m_polygons[index];
  ZEP::IPolygon* made = ZEP::PolygonFactory::Create(static_cast<std::int32_t>(scripted.vertices.size()));
  if (!made) return ZEP::kNotSpecified;
  for (std::size_t k = 0; k < scripted.vertices.size(); ++k) {
    made->SetVertexIndex(static_cast<std::int32_t>(k), scripted.vertices[k]);
    // Corners beyond the normals given get no normal index: with four vertices and three normals,
    // corner 3 receives its vertex index only.
    if (k < scripted.normals.size()) made->SetNormalIndex(static_cast<std::int32_t>(k), scripted.normals[k]);
  }
  polygon = made;
  return ZEP::kSpecified;
}

long LivePolygons() { return detail::LivePolygonCount().load(); }

}  // namespace standin
