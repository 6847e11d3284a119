#include "services/QLxFileReferenceData.h"

#include "platform/zep/StringUtil.h"

void QLxFileReferenceData::AddFile(const ZEP::UTF8String& id, const ZEP::UTF16String& path,
                                   const ZEP::UTF8String& parentId) {
  if (id.empty() || path.empty()) return;
  m_files.try_emplace(id, ZEP::StringUtil::WindowsStyleNativePath(path));
  if (!parentId.empty())
    m_references[parentId].Add(id);
  else if (m_rootFileId.empty())
    m_rootFileId = id;
}

void QLxFileReferenceData::AddMissingFile(const ZEP::UTF16String& path) {
  if (path.empty()) return;
  ZEP::UTF16String native = ZEP::StringUtil::WindowsStyleNativePath(path);
  if (!m_missingIndex.insert(native).second) return;
  m_missingFiles.push_back(std::move(native));
}

bool QLxFileReferenceData::AllFiles(ZEP::IdSet& out) const {
  if (m_files.empty()) return false;
  for (const auto& entry : m_files) out.Add(entry.first);
  return true;
}

bool QLxFileReferenceData::FileName(const ZEP::UTF8String& id, ZEP::UTF16String& path) const {
  auto found = m_files.find(id);
  if (found == m_files.end()) return false;
  path = found->second;
  return true;
}

bool QLxFileReferenceData::FileReferencing(const ZEP::UTF8String& id, ZEP::IdSet& out) const {
  auto found = m_references.find(id);
  if (found == m_references.end() || found->second.IsEmpty()) return false;
  for (const ZEP::UTF8String& child : found->second) out.Add(child);
  return true;
}

ZEP::UTF16String QLxFileReferenceData::MissingFile(std::size_t index) const {
  if (index >= m_missingFiles.size()) return {};
  return m_missingFiles[index];
}
