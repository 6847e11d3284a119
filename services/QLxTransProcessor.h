#pragma once
// Drives one run of the framework's translation processor for a translator.
// The derived class supplies the producer options, producer, consumer and
// processor options through the virtual getters and owns them; this class owns
// only the framework processor it builds.
//  1. Construct it with the source and target supports (a null target is the
//     support registered under YKxHolmgateSupport::FCADTransServerGuid), the
//     file name and the document; none of them is owned.
//  2. Translate(): PreTranslate takes the derived class's objects, hands the
//     producer its options (SetProducerOptions) and builds the framework
//     processor; Process runs it once and gives its result.
//  3. Reset (or the destructor) releases the framework processor.
// Copies share the framework processor and the derived class's owned object
// (SetOwnedObject): each is deleted once, when the last copy holding it resets
// or goes.
#include <memory>

#include "platform/jl/JLxRootDerivedNode.h"
#include "platform/yk/YKxHolmgateSupport.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zep/BaseOptions.h"
#include "platform/zep/IConsumer.h"
#include "platform/zep/IProducer.h"
#include "platform/zep/ProcessorOptions.h"
#include "platform/zep/TranslationProcessor.h"
#include "platform/zep/UTF16String.h"
#include "platform/zox/ZOxResult.h"

class QLxFileQueryResult;

class QLxTransProcessor {
 public:
  // The outcome of a version check.
  struct QLxFileQuery {
    bool isNewerVersion = false;
    ZEP::UTF16String version;
    ZEP::UTF16String newerVersion;
  };

  // A polymorphic object a derived processor may leave to this class; Reset
  // deletes it.
  class OwnedObject {
   public:
    virtual ~OwnedObject();
  };

  QLxTransProcessor(YKxHolmgateSupport* source, YKxHolmgateSupport* target, const wchar_t* fileName,
                    YKxSceneDoc* document);
  QLxTransProcessor(const QLxTransProcessor& other);
  QLxTransProcessor& operator=(const QLxTransProcessor& other);
  virtual ~QLxTransProcessor();

  // Null here, and SetProducerOptions does nothing; a translator overrides all five.
  virtual ZEP::BaseOptions* GetProducerOptions();
  virtual void SetProducerOptions();
  virtual ZEP::IProducer* GetProducer();
  virtual ZEP::IConsumer* GetConsumer();
  virtual ZEP::ProcessorOptions* GetProcessorOptions();

  // Keeps the file name and document; finds the target support when none is set.
  void Initialize(const wchar_t* fileName, YKxSceneDoc* document);
  // PreTranslate, then Process when it succeeded.
  bool Translate();
  // A preview of the file built by the two supports; null unless both are set
  // and the source makes a preview object. The caller owns the node.
  JLxRootDerivedNode* InitiatePreview();

  // Whether a file the framework queried can be read. False for a null query.
  // `out` receives the query's version text; for an "Unknown Version" file also
  // its newer-version flag and text, and such a file marked newer is readable
  // only when the host variant's future-file support reads it. Any other file
  // is readable; in the host variant the environment variable
  // "_VRN_FCAD_FUTUREFILE" (read once, a nonzero integer) marks it newer.
  static bool IsVersionSupported(const wchar_t* file, const QLxFileQueryResult* query, QLxFileQuery& out);

  YKxHolmgateSupport* GetSourceSupport() const { return m_source; }
  YKxHolmgateSupport* GetTargetSupport() const { return m_target; }
  const wchar_t* GetFileName() const { return m_fileName; }
  YKxSceneDoc* GetDocument() const { return m_document; }
  ZEP::TranslationProcessor* GetTranslationProcessor() const { return m_processor.get(); }

 protected:
  // Clears the producer options and both supports, releases the framework
  // processor and the owned object, clears the flag. Producer, consumer and
  // processor options stay.
  void Reset();
  // Each getter in turn (producer options, producer, SetProducerOptions,
  // consumer, processor options); false at the first null, keeping what was
  // taken so far. Then builds the framework processor with the host's product
  // information and turns multi-threading off in it (DisableMultiThread(false)).
  bool PreTranslate();
  // The framework processor's result; false without one.
  bool Process();
  bool PostTranslate() { return true; }
  ZOxResult GetProgressInterfaceResult() { return ZOxResult(); }
  // The host's progress interface; not used.
  void SetProgressInterface(void* progress) { (void)progress; }

  ZEP::BaseOptions* GetStoredProducerOptions() const { return m_producerOptions; }
  ZEP::IProducer* GetStoredProducer() const { return m_producer; }
  ZEP::IConsumer* GetStoredConsumer() const { return m_consumer; }
  ZEP::ProcessorOptions* GetStoredProcessorOptions() const { return m_processorOptions; }
  // Takes ownership (shared with copies); Reset deletes it.
  void SetOwnedObject(OwnedObject* object) { m_owned.reset(object); }
  OwnedObject* GetOwnedObject() const { return m_owned.get(); }
  void SetFlag(bool flag) { m_flag = flag; }
  bool GetFlag() const { return m_flag; }

 private:
  YKxHolmgateSupport* m_source;
  YKxHolmgateSupport* m_target;
  const wchar_t* m_fileName = nullptr;
  YKxSceneDoc* m_document = nullptr;
  ZEP::BaseOptions* m_producerOptions = nullptr;
  ZEP::IProducer* m_producer = nullptr;
  ZEP::IConsumer* m_consumer = nullptr;
  ZEP::ProcessorOptions* m_processorOptions = nullptr;
  std::shared_ptr<ZEP::TranslationProcessor> m_processor;
  std::shared_ptr<OwnedObject> m_owned;
  bool m_flag = false;
};
