#include "services/QLxFileReferenceConsumer.h"

#include <vector>

#include "platform/zep/FileQueryResult.h"
#include "platform/zep/IAssembly.h"
#include "platform/zep/IFile.h"
#include "platform/zep/IInstance.h"

QLxFileReferenceConsumer::QLxFileReferenceConsumer(QLxFileReferenceData* data, QLxFileReferenceConsumerOptions* options)
    : m_options(options), m_data(data), m_eventListener(new QLxFileReferenceEventListener) {}

QLxFileReferenceConsumer::~QLxFileReferenceConsumer() { delete m_eventListener; }

ZEP::ITranslationEventListener* QLxFileReferenceConsumer::TranslationEventListener() { return m_eventListener; }

void QLxFileReferenceConsumer::EndProcess() {
  if (!m_options || !m_options->WantMissingFiles() || !m_data) return;
  std::vector<ZEP::UTF16String> missing;
  m_eventListener->AllMissingFiles(missing);
  for (const ZEP::UTF16String& path : missing) m_data->AddMissingFile(path);
}

ZEP::ConsumptionResultEnum QLxFileReferenceConsumer::Consume(ZEP::IFile* file) {
  if (!file) return ZEP::kConsumeSkip;
  m_currentFile = file;
  ZEP::UTF16String path;
  if (file->GetFilePath(path) == ZEP::kQueryStatusSpecified && m_data)
    m_data->AddFile(file->Id(), path, m_currentParentId);
  if (file->IsParent()) {
    m_currentParentId = file->Id();
    m_parentFileProperties = file->GetFileProperties();
  }
  return ZEP::kConsumeContinue;
}

ZEP::ConsumptionResultEnum QLxFileReferenceConsumer::Consume(ZEP::IAssembly* assembly) {
  if (!assembly) return ZEP::kConsumeSkip;
  const ZEP::IdSet children = assembly->ChildIds();
  if (!children.IsEmpty()) {
    m_parentIds.push_back(m_currentFile ? m_currentFile->Id() : ZEP::UTF8String());
    m_childToParent.reserve(m_childToParent.size() + children.Size());
    for (const ZEP::UTF8String& child : children) m_childToParent.try_emplace(child, m_parentIds.size() - 1);
  }
  m_assemblies.push_back(assembly);
  if (!m_parentFileProperties && IsRootComponent(assembly))
    m_parentFileProperties = assembly->GetFileProperties();
  return ZEP::kConsumeContinue;
}

ZEP::ConsumptionResultEnum QLxFileReferenceConsumer::Consume(ZEP::IInstance* instance) {
  if (!instance) return ZEP::kConsumeSkip;
  auto found = m_childToParent.find(instance->Id());
  m_currentParentId = found != m_childToParent.end() ? m_parentIds[found->second] : ZEP::UTF8String();
  m_instances.push_back(instance);
  return ZEP::kConsumeContinue;
}

bool QLxFileReferenceConsumer::IsRootComponent(ZEP::IAssembly* assembly) const {
  return m_currentFile && m_currentFile->ChildIds().Contains(assembly->Id());
}
