#pragma once
// A translator's identity and state for one input file: input and output file,
// the framework producer and consumer the translator made, its options
// manager, its snapshot text and its version information. Each translator
// derives its own, overriding GetGuid and GetTranslationType.
//  1. Construct it on the input file and the document; the output file is the
//     host's temporary base name for the input followed by ".zepxz", and the
//     host version the running software's major release.
//  2. The derived translator hands over its producer and consumer (SetProducer,
//     SetConsumer) and sets the options manager.
// The object owns its producer and consumer. Copies share them: each copy holds
// a share, and they are deleted (through their virtual destructors) once, when
// the last copy holding them goes. The document and the options manager are
// never owned.
#include <memory>
#include <string>

#include "platform/win/WinTypes.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zep/IConsumer.h"
#include "platform/zep/IProducer.h"
#include "platform/zox/ZOxGUID.h"
#include "platform/zox/ZOxVersionInfo.h"

class QLxOptionsManager;

class QLxTranslatorObject {
 public:
  QLxTranslatorObject(const wchar_t* inputFile, YKxSceneDoc* document);
  QLxTranslatorObject(const QLxTranslatorObject& other);
  QLxTranslatorObject& operator=(const QLxTranslatorObject& other);
  virtual ~QLxTranslatorObject();

  virtual ZEP::IProducer* GetProducer();
  virtual ZEP::IConsumer* GetConsumer();
  virtual QLxOptionsManager* GetOptionsMgr();
  virtual void SetOptionsMgr(QLxOptionsManager* options);
  // The translator's id and translation type: the all-zero id and 0 here.
  virtual ZOxGUID GetGuid();
  virtual int GetTranslationType();

  const std::wstring& GetInputFile() const { return m_inputFile; }
  const std::wstring& GetOutputFile() const { return m_outputFile; }
  void SetOuputFile(const std::wstring& file) { m_outputFile = file; }
  const std::wstring& GetSnapshot() const { return m_snapshot; }
  void SetSnapshot(const std::wstring& snapshot) { m_snapshot = snapshot; }
  // The compatibility component's version (made with its flag set).
  const ZOxVersionInfo& GetNRVVersionInfo() const { return m_nrvVersion; }
  void SetNRVVersionInfo(const ZOxVersionInfo& version) { m_nrvVersion = version; }
  DWORD GetVarnholtVersion() const { return m_varnholtVersion; }
  void SetVarnholtVersion(DWORD version) { m_varnholtVersion = version; }
  void SetExportIFileOnly(bool only) { m_exportIFileOnly = only; }
  bool GetExportIFileOnly() const { return m_exportIFileOnly; }
  void SetExportFileStructureOnly(bool only) { m_exportFileStructureOnly = only; }
  bool GetExportFileStructureOnly() const { return m_exportFileStructureOnly; }
  YKxSceneDoc* GetDocument() const { return m_document; }

 protected:
  // Takes ownership; the producer (consumer) held before is released.
  void SetProducer(ZEP::IProducer* producer) { m_producer.reset(producer); }
  void SetConsumer(ZEP::IConsumer* consumer) { m_consumer.reset(consumer); }

 private:
  std::wstring m_inputFile;
  std::wstring m_outputFile;
  std::shared_ptr<ZEP::IProducer> m_producer;
  std::shared_ptr<ZEP::IConsumer> m_consumer;
  std::wstring m_snapshot;
  ZOxVersionInfo m_nrvVersion{true};
  YKxSceneDoc* m_document;
  QLxOptionsManager* m_options = nullptr;
  bool m_exportIFileOnly = false;
  bool m_exportFileStructureOnly = false;
  DWORD m_varnholtVersion;
};
