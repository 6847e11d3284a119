/*
 * Stores the crawl's files by number rather than by id. NumberOf gives each id one number, which
 * indexes its path and its references, and the readers go back from id to number or walk the
 * numbers sorted by id. An id known only as a referencing file has a number but an empty path, and
 * that empty path keeps it out of the file listings.
 */
#include "services/QLxFileReferenceData.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/zep/StringUtil.h"

std::size_t QLxFileReferenceData::NumberOf(const ZEP::UTF8String& id) {
  const auto [number, added] = m_ids.Insert(id);
  // Both vectors grow together with the index, so a number it returns can be used in either of
  // them without a range check.
  if (added) {
    m_paths.emplace_back();
    m_references.emplace_back();
  }
  return number;
}

void QLxFileReferenceData::AddFile(const ZEP::UTF8String& id, const ZEP::UTF16String& path,
                                   const ZEP::UTF8String& parentId) {
  if (id.empty() || path.empty()) return;
  const std::size_t number = NumberOf(id);
  // The first path stands; a recorded path is never empty.
  if (m_paths[number].empty()) {
    m_paths[number] = ZEP::StringUtil::WindowsStyleNativePath(path);
    ++m_fileCount;
  }
  // The referencing file may not have been recorded yet; it then gets its number here and its path
  // when its own AddFile comes. The size test covers the start, when m_lastParent is still npos.
  if (!parentId.empty()) {
    // Files mostly come in runs under one referencing file: skip its lookup then.
    if (m_lastParent >= m_ids.Size() || m_ids.Id(m_lastParent) != parentId.view()) m_lastParent = NumberOf(parentId);
    m_references[m_lastParent].Add(id);
  }
  else if (m_rootFileId.empty())
    m_rootFileId = id;
}

void QLxFileReferenceData::AddMissingFile(const ZEP::UTF16String& path) {
  if (path.empty()) return;
  ZEP::UTF16String native = ZEP::StringUtil::WindowsStyleNativePath(path);
  // The test uses the native form, so two spellings that convert to the same path are listed once.
  if (!m_missingIndex.Insert(native).second) return;
  m_missingFiles.push_back(std::move(native));
}

namespace {

// An id to sort by: its first eight bytes as a number that orders as the bytes
// do (shorter ids padded with zeros), so most comparisons never reach the text.
struct SortKey {
  std::uint64_t prefix;
  std::string_view id;
  std::size_t number;
};

SortKey sortKeyOf(std::string_view id, std::size_t number) {
  // The first byte ends up highest: "AB" gives 0x4142000000000000 and "ABC" gives
  // 0x4142430000000000, so "AB" sorts first. The unsigned cast keeps bytes from 0x80 up from being
  // sign-extended over the bytes already placed.
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i)
    prefix = (prefix << 8) | (i < id.size() ? static_cast<unsigned char>(id[i]) : 0u);
  return {prefix, id, number};
}

}  // namespace

std::vector<std::size_t> QLxFileReferenceData::FilesInIdOrder() const {
  std::vector<SortKey> files;
  files.reserve(m_fileCount);
  for (std::size_t number = 0; number < m_paths.size(); ++number)
    if (!m_paths[number].empty()) files.push_back(sortKeyOf(m_ids.Id(number), number));
  // Equal prefixes fall back to the whole text, as for "Component1" and "Component2", which share
  // their first eight bytes. Ids are distinct, so the unstable sort still gives one fixed order.
  std::sort(files.begin(), files.end(), [](const SortKey& a, const SortKey& b) {
    return a.prefix != b.prefix ? a.prefix < b.prefix : a.id < b.id;
  });
  std::vector<std::size_t> numbers;
  numbers.reserve(files.size());
  for (const SortKey& file : files) numbers.push_back(file.number);
  return numbers;
}

bool QLxFileReferenceData::AllFiles(ZEP::IdSet& out) const {
  if (m_fileCount == 0) return false;
  for (std::size_t number : FilesInIdOrder()) out.Add(ZEP::UTF8String(m_ids.Id(number)));
  return true;
}

void QLxFileReferenceData::ForEachFile(
    const std::function<void(std::string_view id, const ZEP::UTF16String& path)>& visit) const {
  // The visitor receives a reference into m_paths, so it must not add files to this object, which
  // could move the paths.
  for (std::size_t number : FilesInIdOrder()) visit(m_ids.Id(number), m_paths[number]);
}

bool QLxFileReferenceData::FileName(const ZEP::UTF8String& id, ZEP::UTF16String& path) const {
  const std::size_t number = m_ids.Find(id);
  // An id seen only as a referencing file is refused like an unknown one, and path is left
  // untouched.
  if (number == QLxZEPIdIndex::npos || m_paths[number].empty()) return false;
  path = m_paths[number];
  return true;
}

bool QLxFileReferenceData::FileReferencing(const ZEP::UTF8String& id, ZEP::IdSet& out) const {
  const std::size_t number = m_ids.Find(id);
  // No path is required here, so references can be read even for a file that never reported one.
  if (number == QLxZEPIdIndex::npos || m_references[number].IsEmpty()) return false;
  for (const ZEP::UTF8String& child : m_references[number]) out.Add(child);
  return true;
}

ZEP::UTF16String QLxFileReferenceData::MissingFile(std::size_t index) const {
  if (index >= m_missingFiles.size()) return {};
  return m_missingFiles[index];
}
