#pragma once
// The consumer of a file-reference crawl (ZEP::FileReferenceCrawler). It
// records every file that reports its path, with the file that references it,
// into a QLxFileReferenceData, and its listener collects the files the
// framework could not find; EndProcess hands those to the data when the
// options want them.
//
// A file that passes the framework's parent test becomes the referencing file
// of what follows; an assembly's children remember the file current when the
// assembly came, and an instance makes that file current again. The first root
// file or root assembly with properties gives the parent file properties.
//
// Data and options are the caller's and must outlive the consumer; it owns its
// listener. Object pointers it keeps stay the producer's.
#include <cstddef>
#include <list>
#include <vector>

#include "platform/zep/FileProperties.h"
#include "platform/zep/IFileReferenceConsumer.h"
#include "platform/zep/UTF8String.h"
#include "services/QLxFileReferenceConsumerOptions.h"
#include "services/QLxFileReferenceData.h"
#include "services/QLxFileReferenceEventListener.h"
#include "services/QLxZEPIdIndex.h"

namespace ZEP {
class IFile;
class IAssembly;
class IInstance;
}  // namespace ZEP

class QLxFileReferenceConsumer : public ZEP::IFileReferenceConsumer {
 public:
  QLxFileReferenceConsumer(QLxFileReferenceData* data, QLxFileReferenceConsumerOptions* options);
  QLxFileReferenceConsumer(const QLxFileReferenceConsumer&) = delete;
  QLxFileReferenceConsumer& operator=(const QLxFileReferenceConsumer&) = delete;
  ~QLxFileReferenceConsumer() override;

  ZEP::ITranslationEventListener* TranslationEventListener() override;
  void BeginProcess() override {}
  void EndProcess() override;
  using ZEP::IFileReferenceConsumer::Consume;
  ZEP::ConsumptionResultEnum Consume(ZEP::IFile* file) override;
  ZEP::ConsumptionResultEnum Consume(ZEP::IAssembly* assembly) override;
  ZEP::ConsumptionResultEnum Consume(ZEP::IInstance* instance) override;

  const std::list<ZEP::IAssembly*>& GetAssemblies() const { return m_assemblies; }
  const std::list<ZEP::IInstance*>& GetInstances() const { return m_instances; }
  ZEP::FileProperties* GetParentFileProperties() const { return m_parentFileProperties; }
  QLxFileReferenceData* GetFileReferenceData() const { return m_data; }

 private:
  bool IsRootComponent(ZEP::IAssembly* assembly) const;

  QLxFileReferenceConsumerOptions* m_options;
  QLxFileReferenceData* m_data;
  QLxFileReferenceEventListener* m_eventListener;
  ZEP::IFile* m_currentFile = nullptr;
  ZEP::UTF8String m_currentParentId;
  ZEP::FileProperties* m_parentFileProperties = nullptr;
  // Each child id numbered once (the first assembly naming it wins), and by
  // that number the index of its file's id in m_parentIds.
  QLxZEPIdIndex m_children;
  std::vector<std::size_t> m_childParent;
  std::size_t m_lastChild = QLxZEPIdIndex::npos;  // the number of the last instance's child, if any
  std::vector<ZEP::UTF8String> m_parentIds;
  std::list<ZEP::IAssembly*> m_assemblies;
  std::list<ZEP::IInstance*> m_instances;
};
