#pragma once
// A consumer takes the objects of a translation run and writes them
// somewhere (a file format, the host's document, a preview). The processor
// drives it:
//  1. TranslationEventListener: asked once at the start; the events of the
//     run go to this listener (null: nobody listens).
//  2. BeginProcess.
//  3. Consume, once per object, through the overload of the object's type.
//  4. EndProcess.
// Every operation has a base behaviour (the listener is null, Begin/End do
// nothing, Consume answers kConsumeContinue for an object and kConsumeSkip for
// null; no customized services), so a consumer overrides only what it handles.
// CustomizedServices: the modeling services the consumer wants the framework
// to run on what the producer delivers (tessellation, flushed transforms, unit
// scaling), owned by the consumer; null asks for none.
#include <cstdint>

namespace ZEP {

class ITranslationEventListener;
class IFile;
class IPart;
class IAssembly;
class IInstance;
class IPolygonMesh;
class ModelingServiceSettings;

// What a consumer tells the producer after taking an object: skip (nothing
// more for this object), continue, or stop (the consumer needs nothing more).
enum ConsumptionResultEnum : std::int32_t {
  kConsumeSkip = 0,
  kConsumeContinue = 1,
  kConsumeStop = 2,
};

class IConsumer {
 public:
  virtual ~IConsumer();

  virtual ITranslationEventListener* TranslationEventListener();
  virtual void BeginProcess();
  virtual void EndProcess();
  virtual ConsumptionResultEnum Consume(IPart* part);
  virtual ConsumptionResultEnum Consume(IFile* file);
  virtual ConsumptionResultEnum Consume(IAssembly* assembly);
  virtual ConsumptionResultEnum Consume(IInstance* instance);
  virtual ConsumptionResultEnum Consume(IPolygonMesh* mesh);
  virtual ModelingServiceSettings* CustomizedServices();
};

}  // namespace ZEP
