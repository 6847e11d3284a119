/*
 * Round-trips one source file through a temporary cache file: a consumer made on demand writes it,
 * and a producer of the same kind reads it back. GetXMLConsumer starts from a full CleanUp and a
 * new folder, the caller then marks the cache as filled, and GetProducer checks that mark before
 * reading. The framework objects, their options and the listener are raw pointers owned here, so a
 * pointer handed out is good only until the next CleanUp.
 */
#include "services/QLxWyncorSourceProxy.h"

#include <exception>
#include <vector>

#include "platform/win/TempFileName.h"
#include "platform/win/TempPath.h"
#include "platform/zep/EventHistoryListener.h"
#include "platform/zep/FileProducers.h"
#include "platform/zep/XMLConsumer.h"
#include "platform/zep/ZEPXConsumer.h"
#include "platform/zox/ZOxGUID.h"
#include "platform/zox/ZOxPath.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxExtensionDataIds.h"
#include "services/QLxFileQueryResult.h"
#include "services/QLxZEPUtils.h"

QLxWyncorSourceProxy* QLxWyncorSourceProxy::s_pInstance = nullptr;

// With create false nothing is made, so the answer is null until some call has created the
// instance.
QLxWyncorSourceProxy* QLxWyncorSourceProxy::GetInstanceOfSrcProxy(const std::wstring& file, bool create) {
  if (!s_pInstance && create) s_pInstance = new QLxWyncorSourceProxy(file);
  return s_pInstance;
}

void QLxWyncorSourceProxy::DestoryInstance() {
  delete s_pInstance;  // the destructor clears the pointer
  s_pInstance = nullptr;
}

QLxWyncorSourceProxy::QLxWyncorSourceProxy(const std::wstring& file) : m_sourceFile(file) {}

QLxWyncorSourceProxy::~QLxWyncorSourceProxy() {
  // By now a derived destructor has already run, so only this class's CleanUp can be called here,
  // not an override.
  QLxWyncorSourceProxy::CleanUp();
  if (s_pInstance == this) s_pInstance = nullptr;
  m_cachedFileQuery.reset();
}

bool QLxWyncorSourceProxy::Initialize() {
  CleanUp();
  if (InitializeStorageForCache()) return true;
  // The failure may have come after the folder was made; this removes it again.
  CleanUp();
  return false;
}

bool QLxWyncorSourceProxy::InitializeStorageForCache() {
  ZOxGUID guid{};
  if (!guid.Randomize()) return false;
  std::wstring folder = ZOxUtil::GetTempDirectory();
  if (folder.empty()) return false;
  if (folder.back() != L'\\') folder += L'\\';
  folder += guid.GetName() + L'\\';
  if (ZOxUtil::CreateDirectoryDeep(folder).IsError()) return false;
  m_cacheFolder = folder;  // ours from now on, whatever follows
  std::vector<wchar_t> name(MAX_PATH + 1, L'\0');
  // Passing 0 makes Windows pick an unused name and create the file, so the folder has to exist by
  // now.
  if (GetTempFileNameW(folder.c_str(), L"", 0, name.data()) == 0) return false;
  m_cacheFile = name.data();
  return true;
}

void QLxWyncorSourceProxy::CleanUp() {
  if (!m_cacheFolder.empty()) {
    ZOxUtil::DeleteDirectory(m_cacheFolder);
    m_cacheFolder.clear();
  }
  // The mark goes with the file; left set, GetProducer would build a reader on an empty cache
  // name.
  m_hasCache = false;
  m_cacheFile.clear();
  DeleteFrameworkObjects();
  delete m_eventHistoryListener;
  m_eventHistoryListener = nullptr;
  m_cachedFileQuery.reset();
}

void QLxWyncorSourceProxy::DeleteFrameworkObjects() {
  // Each processor is deleted before the options it was built on. The pointers are nulled because
  // null is what makes GetXMLConsumer and GetProducer build new objects.
  delete m_producer;
  m_producer = nullptr;
  delete m_producerOptions;
  m_producerOptions = nullptr;
  delete m_consumer;
  m_consumer = nullptr;
  delete m_consumerOptions;
  m_consumerOptions = nullptr;
}

bool QLxWyncorSourceProxy::HasLocalCache() {
  return m_hasCache && !m_sourceFile.empty() && ZOxPath::FileExists(m_sourceFile);
}

// The call that makes the consumer runs CleanUp first, so a listener or producer fetched earlier
// is deleted by it; fetch the listener afterwards.
ZEP::IConsumer* QLxWyncorSourceProxy::GetXMLConsumer() {
  if (m_consumer) return m_consumer;
  // A consumer without its cache would write nowhere: answer none, and let
  // the next call try to set the cache up again.
  if (!Initialize()) return nullptr;
  if (QLxZEPUtils::IsCompatibleZEPxFormat(m_sourceFile.c_str()))
    _CreateZEPxConsumer();
  else
    _CreateXmlConsumer();
  return m_consumer;
}

ZEP::IProducer* QLxWyncorSourceProxy::GetProducer(ZEP::IProducer* fallback, const std::wstring& file) {
  // Names are compared exactly: the same file spelled in another case gets the fallback.
  if (!HasLocalCache() || file != m_sourceFile) return fallback;
  if (!m_producer) {
    // The cache is read in the form its consumer wrote, which the source
    // file's name chose (the cache file's own name says nothing of it).
    if (QLxZEPUtils::IsCompatibleZEPxFormat(m_sourceFile.c_str()))
      _CreateZEPxProducer();
    else
      _CreateXmlProducer();
  }
  return m_producer;
}

std::shared_ptr<QLxFileQueryResult> QLxWyncorSourceProxy::GetOrProduceCachedFileQuery(ZEP::IProducer* producer) {
  // Once an answer is kept, the producer passed in is ignored. After a std::exception the next
  // call asks again.
  if (!m_cachedFileQuery && producer) {
    try {
      std::unique_ptr<ZEP::FileQueryResult> query = producer->QueryFile();
      m_cachedFileQuery = std::make_shared<QLxFileQueryResult>(query.get());
    } catch (const std::exception&) {
      m_cachedFileQuery.reset();
    }
  }
  return m_cachedFileQuery;
}

bool QLxWyncorSourceProxy::IsAssembly(ZEP::IProducer* producer) {
  std::shared_ptr<QLxFileQueryResult> query = GetOrProduceCachedFileQuery(producer);
  return query && query->GetAssemblyStatus() != 0 && query->GetAssembly() != 0;
}

ZEP::EventHistoryListener* QLxWyncorSourceProxy::GetEventHistoryListener() {
  if (!m_eventHistoryListener) m_eventHistoryListener = new ZEP::EventHistoryListener;
  return m_eventHistoryListener;
}

void QLxWyncorSourceProxy::_CreateZEPxConsumer() {
  auto* options = new ZEP::ZEPXConsumerOptions;
  for (const ZEP::UTF8String& kind : QLxExtensionDataIds::FrameworkKinds()) options->SupportedExtensions().Add(kind);
  // Stored before the consumer is built, so that CleanUp can still delete the options if the
  // constructor throws.
  m_consumerOptions = options;
  m_consumer = new ZEP::ZEPXConsumer(options, ZEP::UTF16String(m_cacheFile));
}

void QLxWyncorSourceProxy::_CreateXmlConsumer() {
  auto* options = new ZEP::XMLConsumerOptions;
  // The cache is later read in place of the source, so whatever is not saved here cannot be read
  // back.
  options->SetSaveGeometry(true);
  options->SetSaveLustrinMaterials(true);
  options->SetSaveTextureImages(true);
  options->SetSaveSAT(true);
  options->SetSaveSATAsBinary(true);
  for (const ZEP::UTF8String& kind : QLxExtensionDataIds::XmlConsumerKinds()) options->ExtensionDataIds().Add(kind);
  m_consumerOptions = options;
  m_consumer = new ZEP::XMLConsumer(options, ZEP::UTF16String(m_cacheFile));
}

void QLxWyncorSourceProxy::_CreateZEPxProducer() {
  auto* options = new ZEP::ZEPXProducerOptions;
  m_producerOptions = options;
  m_producer = new ZEP::ZEPXProducer(options, ZEP::UTF16String(m_cacheFile));
}

void QLxWyncorSourceProxy::_CreateXmlProducer() {
  auto* options = new ZEP::XMLProducerOptions;
  m_producerOptions = options;
  m_producer = new ZEP::XMLProducer(options, ZEP::UTF16String(m_cacheFile));
}
