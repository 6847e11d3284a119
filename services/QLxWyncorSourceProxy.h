#pragma once
// The process-wide proxy over one source file that a translator reads through
// the framework. It keeps a private cache: a folder of its own under the
// user's temporary folder (named after a random GUID) holding one temporary
// file. The consumer it makes writes the translated source into that file
// (packed when the source file has a packed name, XML otherwise) and the
// producer it makes reads the file back with the same kind. It also caches the
// source's file query and holds the framework events and event history of the
// run.
//
//  1. GetInstanceOfSrcProxy(file, true) makes the instance (an existing one is
//     answered whatever its file); DestoryInstance deletes it.
//  2. GetXMLConsumer() sets the cache up and makes the consumer (null when the
//     cache cannot be set up; a later call tries again).
//  3. After the run, SetHasCache(true); GetProducer(fallback, source) reads the
//     cache back, or answers fallback for another file or without a cache.
//  4. CleanUp removes exactly the cache folder that was made (nothing else,
//     never through a link) and every framework object the proxy owns.
// One translation at a time: the instance pointer is not locked.
#include <list>
#include <memory>
#include <string>

#include "platform/yk/CountedObj.h"

namespace ZEP {
class IConsumer;
class IProducer;
class ConsumerOptions;
class BaseOptions;
class EventHistoryListener;
class Event;
}  // namespace ZEP
class QLxFileQueryResult;

class QLxWyncorSourceProxy : public CountedObj {
 public:
  static QLxWyncorSourceProxy* GetInstanceOfSrcProxy(const std::wstring& file, bool create);
  static void DestoryInstance();

  ~QLxWyncorSourceProxy() override;

  virtual bool HasLocalCache();
  // Null in this class; translators reading newer-version files override it.
  virtual ZEP::IProducer* GetFCADProducer() { return nullptr; }
  virtual void CleanUp();

  // CleanUp, then a fresh cache; on failure CleanUp again and false.
  bool Initialize();
  ZEP::IConsumer* GetXMLConsumer();
  ZEP::IProducer* GetProducer(ZEP::IProducer* fallback, const std::wstring& file);
  // Asks producer once and keeps the answer; a throw leaves nothing cached.
  std::shared_ptr<QLxFileQueryResult> GetOrProduceCachedFileQuery(ZEP::IProducer* producer);
  bool IsAssembly(ZEP::IProducer* producer);

  void SetHasCache(bool hasCache) { m_hasCache = hasCache; }
  void SetZEPEvents(const std::list<ZEP::Event*>& events) { m_events = events; }
  const std::list<ZEP::Event*>& GetZEPEvents() const { return m_events; }
  ZEP::EventHistoryListener* GetEventHistoryListener();

  const std::wstring& GetSourceFile() const { return m_sourceFile; }
  const std::wstring& GetCacheFile() const { return m_cacheFile; }

 protected:
  explicit QLxWyncorSourceProxy(const std::wstring& file);
  bool InitializeStorageForCache();

 private:
  void _CreateZEPxConsumer();
  void _CreateXmlConsumer();
  void _CreateZEPxProducer();
  void _CreateXmlProducer();
  void DeleteFrameworkObjects();

  static QLxWyncorSourceProxy* s_pInstance;

  std::wstring m_sourceFile;
  std::wstring m_cacheFile;
  bool m_hasCache = false;
  ZEP::IConsumer* m_consumer = nullptr;
  ZEP::ConsumerOptions* m_consumerOptions = nullptr;
  ZEP::IProducer* m_producer = nullptr;
  ZEP::BaseOptions* m_producerOptions = nullptr;
  ZEP::EventHistoryListener* m_eventHistoryListener = nullptr;
  std::list<ZEP::Event*> m_events;
  std::shared_ptr<QLxFileQueryResult> m_cachedFileQuery;
  std::wstring m_cacheFolder;  // the folder InitializeStorageForCache made, until CleanUp deletes it
};
