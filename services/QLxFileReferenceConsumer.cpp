/*
 * Turns the crawl's stream of files, assemblies and instances into references between files. The
 * link runs through ids: an assembly notes its children under the file current at that moment, an
 * instance looks up its own id among those children, and the next file is recorded under the file
 * found that way. An assembly therefore has to arrive before the instances it names.
 */
#include "services/QLxFileReferenceConsumer.h"

#include <algorithm>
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
  // The parent changes only after AddFile has used the old one; in the other order a parent file
  // would be recorded as referencing itself.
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
    // The file's id is stored once per assembly and the children share its index. It is empty when
    // no file has come yet, which later counts as having no referencing file.
    m_parentIds.push_back(m_currentFile ? m_currentFile->Id() : ZEP::UTF8String());
    const std::size_t parent = m_parentIds.size() - 1;
    m_children.Reserve(m_children.Size() + children.Size());
    // Growing at least twofold avoids a reallocation at each assembly: with a capacity of 100 and
    // 101 places needed, 200 are reserved.
    if (m_children.Size() + children.Size() > m_childParent.capacity())
      m_childParent.reserve(std::max(m_children.Size() + children.Size(), 2 * m_childParent.capacity()));
    // Each child's slot is fetched a few children ahead of its insertion.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < children.Size(); ++i) {
      if (i + kAhead < children.Size()) m_children.Prefetch(children[i + kAhead]);
      // A parent is pushed only for a newly numbered child, which keeps m_childParent[n] in step
      // with child number n.
      if (m_children.Insert(children[i]).second) m_childParent.push_back(parent);
    }
  }
  m_assemblies.push_back(assembly);
  if (!m_parentFileProperties && IsRootComponent(assembly))
    m_parentFileProperties = assembly->GetFileProperties();
  return ZEP::kConsumeContinue;
}

ZEP::ConsumptionResultEnum QLxFileReferenceConsumer::Consume(ZEP::IInstance* instance) {
  if (!instance) return ZEP::kConsumeSkip;
  // Instances mostly follow their assembly's children in order: try the next child first.
  const std::size_t child = m_children.Find(instance->Id(), m_lastChild + 1);
  m_lastChild = child;
  // An instance that no assembly named clears the parent, so the previous instance's file is not
  // credited with what follows.
  m_currentParentId = child != QLxZEPIdIndex::npos ? m_parentIds[m_childParent[child]] : ZEP::UTF8String();
  m_instances.push_back(instance);
  return ZEP::kConsumeContinue;
}

bool QLxFileReferenceConsumer::IsRootComponent(ZEP::IAssembly* assembly) const {
  return m_currentFile && m_currentFile->ChildIds().Contains(assembly->Id());
}
