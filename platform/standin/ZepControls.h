#pragma once
// Test controls of the translation-framework stand-in (platform/zep).
//
// A framework run in a test:
//  1. Script a producer: ScriptedProducer with objects (ScriptedFile,
//     ScriptedPart, ...), events and the result the run returns.
//  2. Take a RecordingConsumer; its listener logs and keeps the events.
//  3. Make a ZEP::TranslationProcessor over them (or let the library make one)
//     and run Process.
//  4. Read the consumer's Log(): its calls and the events it heard, in order;
//     read the counters below for what was asked of the processor.
// Reset() (Controls.h) sets the counters back to zero.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/zep/Event.h"
#include "platform/zep/EventHistoryListener.h"
#include "platform/zep/FileQueryResult.h"
#include "platform/zep/HostProductInfo.h"
#include "platform/zep/IAssembly.h"
#include "platform/zep/IConsumer.h"
#include "platform/zep/IFile.h"
#include "platform/zep/IInstance.h"
#include "platform/zep/IPart.h"
#include "platform/zep/IPolygonMesh.h"
#include "platform/zep/IProducer.h"

namespace standin {

// An object of interface I with a fixed id and label.
template <class Interface>
class ScriptedObject : public Interface {
 public:
  explicit ScriptedObject(const ZEP::UTF8String& id, const ZEP::UTF16String& label = {})
      : m_id(id), m_label(label) {}

  ZEP::UTF8String Id() const override { return m_id; }
  ZEP::UTF16String Label() const override { return m_label; }

 private:
  ZEP::UTF8String m_id;
  ZEP::UTF16String m_label;
};

// A file that answers what the test sets: its path with a status (none at
// first), the parent test (false), its properties (none) and child ids (none).
class ScriptedFile : public ScriptedObject<ZEP::IFile> {
 public:
  using ScriptedObject::ScriptedObject;

  ScriptedFile& SetPath(const ZEP::UTF16String& path, std::int32_t status = ZEP::kQueryStatusSpecified) {
    m_path = path;
    m_pathStatus = status;
    return *this;
  }
  ScriptedFile& SetParent(bool parent) {
    m_parent = parent;
    return *this;
  }
  ScriptedFile& SetProperties(std::optional<ZEP::FileProperties> properties) {
    m_properties = std::move(properties);
    return *this;
  }
  ScriptedFile& SetChildIds(ZEP::IdSet ids) {
    m_childIds = std::move(ids);
    return *this;
  }

  std::int32_t GetFilePath(ZEP::UTF16String& path) const override {
    if (m_pathStatus == ZEP::kQueryStatusSpecified) path = m_path;
    return m_pathStatus;
  }
  bool IsParent() const override { return m_parent; }
  ZEP::FileProperties* GetFileProperties() override { return m_properties ? &*m_properties : nullptr; }
  ZEP::IdSet ChildIds() const override { return m_childIds; }

 private:
  ZEP::UTF16String m_path;
  std::int32_t m_pathStatus = ZEP::kQueryStatusUnspecified;
  bool m_parent = false;
  std::optional<ZEP::FileProperties> m_properties;
  ZEP::IdSet m_childIds;
};

// An assembly that answers the child ids and properties the test sets (none
// at first).
class ScriptedAssembly : public ScriptedObject<ZEP::IAssembly> {
 public:
  using ScriptedObject::ScriptedObject;

  ScriptedAssembly& SetChildIds(ZEP::IdSet ids) {
    m_childIds = std::move(ids);
    return *this;
  }
  ScriptedAssembly& SetProperties(std::optional<ZEP::FileProperties> properties) {
    m_properties = std::move(properties);
    return *this;
  }

  ZEP::IdSet ChildIds() const override { return m_childIds; }
  ZEP::FileProperties* GetFileProperties() override { return m_properties ? &*m_properties : nullptr; }

 private:
  ZEP::IdSet m_childIds;
  std::optional<ZEP::FileProperties> m_properties;
};

using ScriptedPart = ScriptedObject<ZEP::IPart>;
using ScriptedInstance = ScriptedObject<ZEP::IInstance>;

// A polygon mesh a test fills: vertices, vertex normals and polygons, in the
// order added. PolygonAt(i) makes the polygon with ZEP::PolygonFactory (so
// "PolygonFactory::Create" can fail it: kNotSpecified) and gives it the
// vertex indices and, when added with them, the normal indices; a polygon
// added with AddUnspecifiedPolygon answers kNotSpecified. VertexAt and
// VertexNormalAt past their counts answer the origin and the default normal.
// PolygonAtCalls counts every PolygonAt asked of this mesh.
class ScriptedPolygonMesh : public ScriptedObject<ZEP::IPolygonMesh> {
 public:
  using ScriptedObject::ScriptedObject;

  ScriptedPolygonMesh& AddVertex(double x, double y, double z);
  ScriptedPolygonMesh& AddNormal(double x, double y, double z);
  ScriptedPolygonMesh& AddPolygon(std::vector<std::uint32_t> vertices, std::vector<std::uint32_t> normals = {});
  ScriptedPolygonMesh& AddUnspecifiedPolygon();
  int PolygonAtCalls() const { return m_polygonAtCalls; }

  std::uint32_t VertexCount() const override;
  ZEP::PolygonVertex VertexAt(std::uint32_t index) const override;
  std::uint32_t VertexNormalCount() const override;
  ZEP::Normal VertexNormalAt(std::uint32_t index) const override;
  std::uint32_t PolygonCount() const override;
  ZEP::IsValueSpecifiedEnum PolygonAt(std::uint32_t index, ZEP::IPolygon*& polygon) const override;

 private:
  struct ScriptedPolygon {
    bool specified;
    std::vector<std::uint32_t> vertices;
    std::vector<std::uint32_t> normals;
  };
  std::vector<ZEP::PolygonVertex> m_vertices;
  std::vector<ZEP::Normal> m_normals;
  std::vector<ScriptedPolygon> m_polygons;
  mutable int m_polygonAtCalls = 0;
};

// Polygons made by ZEP::PolygonFactory and not yet deleted (not reset: a
// polygon alive across tests is a leak of the earlier one).
long LivePolygons();

// A producer that pushes a fixed script of objects and events, in the order
// added, and returns a fixed result. It owns the objects for its whole life
// (consumers may keep pointers to them); each run pushes a fresh copy of each
// scripted event, so a script can run more than once.
// QueryFile answers a copy of the query set with SetFileQuery (null until one
// is set); standin::FailNext("IProducer::QueryFile") makes it throw a
// ZEP::Exception instead.
class ScriptedProducer : public ZEP::IProducer {
 public:
  explicit ScriptedProducer(bool result = true) : m_result(result) {}

  ScriptedProducer& AddObject(std::unique_ptr<ZEP::IObject> object);
  ScriptedProducer& AddEvent(std::unique_ptr<ZEP::Event> event);
  ScriptedProducer& SetResult(bool result);
  ScriptedProducer& SetFileQuery(std::optional<ZEP::FileQueryResult> query);

  // Runs so far, and what the consumer answered to each object pushed, in order.
  int Runs() const { return m_runs; }
  const std::vector<ZEP::ConsumptionResultEnum>& Answers() const { return m_answers; }

  bool Produce(ZEP::IProductionSink& sink) override;
  std::unique_ptr<ZEP::FileQueryResult> QueryFile() override;

 private:
  struct Step {
    std::unique_ptr<ZEP::IObject> object;
    std::unique_ptr<ZEP::Event> event;
  };
  std::vector<Step> m_steps;
  bool m_result;
  std::optional<ZEP::FileQueryResult> m_fileQuery;
  int m_runs = 0;
  std::vector<ZEP::ConsumptionResultEnum> m_answers;
};

// A consumer that records, in one log, each call it receives and each event
// its listener hears:
//   "BeginProcess", "EndProcess", "Consume(IPart) <id>" (also IFile, IAssembly,
//   IInstance), "OnEvent(TranslationStartEvent)",
//   "OnEvent(TranslationEndEvent) true|false", "OnEvent(ObjectProcessEvent) <id>"
//   (QBLConversionEvent arrives so), "OnEvent(ExceptionEvent)",
//   "OnEvent(TranslationProgressEvent) <percent>",
//   "OnEvent(WorkDataEvent) <text>", "OnEvent(TranslationCancelledEvent)".
// Its listener is an EventHistoryListener (History()), so the events are kept
// too. Every Consume answers the same (kConsumeContinue unless set).
class RecordingConsumer : public ZEP::IConsumer {
 public:
  RecordingConsumer();
  RecordingConsumer(const RecordingConsumer&) = delete;
  RecordingConsumer& operator=(const RecordingConsumer&) = delete;
  ~RecordingConsumer() override;

  ZEP::ITranslationEventListener* TranslationEventListener() override;
  void BeginProcess() override;
  void EndProcess() override;
  ZEP::ConsumptionResultEnum Consume(ZEP::IPart* part) override;
  ZEP::ConsumptionResultEnum Consume(ZEP::IFile* file) override;
  ZEP::ConsumptionResultEnum Consume(ZEP::IAssembly* assembly) override;
  ZEP::ConsumptionResultEnum Consume(ZEP::IInstance* instance) override;

  const std::vector<std::string>& Log() const { return m_log; }
  const std::vector<ZEP::IObject*>& Consumed() const { return m_consumed; }
  int BeginProcessCalls() const { return m_beginCalls; }
  int EndProcessCalls() const { return m_endCalls; }
  ZEP::EventHistoryListener& History();

  // TranslationEventListener returns `listener` from now on (null: none).
  void SetEventListener(ZEP::ITranslationEventListener* listener) { m_activeListener = listener; }
  void SetAnswer(ZEP::ConsumptionResultEnum answer) { m_answer = answer; }

 private:
  class LoggingListener;

  ZEP::ConsumptionResultEnum Record(const char* kind, ZEP::IObject* object);

  std::vector<std::string> m_log;
  std::vector<ZEP::IObject*> m_consumed;
  std::unique_ptr<LoggingListener> m_listener;
  ZEP::ITranslationEventListener* m_activeListener;
  ZEP::ConsumptionResultEnum m_answer = ZEP::kConsumeContinue;
  int m_beginCalls = 0;
  int m_endCalls = 0;
};

// What was asked of ZEP::TranslationProcessor since the last Reset. Each call
// also writes a journal line: "Create TranslationProcessor(<product name>)",
// "DisableMultiThread TranslationProcessor(true|false)",
// "Process TranslationProcessor".
int TranslationProcessorsMade();
int ProcessRuns();
std::optional<bool> LastDisableMultiThread();
// The product information the last processor was made with.
std::optional<ZEP::HostProductInfo> LastHostProductInfo();

}  // namespace standin
