#pragma once
// What a file-reference crawl found: every file with its path (in the
// framework's Windows-style native form), which file references which, the
// root file (the first file recorded without a referencing file) and the
// files the framework could not find. QLxFileReferenceConsumer fills it during
// the crawl; the caller owns it and reads it afterwards. A plain value: copies
// copy all four parts.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/zep/IdSet.h"
#include "platform/zep/UTF16String.h"
#include "services/QLxZEPIdIndex.h"
#include "platform/zep/UTF8String.h"

class QLxFileReferenceData {
 public:
  // Skips an empty id or path. The first path recorded for an id stands. A
  // non-empty parentId gets id among its references (duplicates kept); an empty
  // one makes id the root when no root is set yet.
  void AddFile(const ZEP::UTF8String& id, const ZEP::UTF16String& path, const ZEP::UTF8String& parentId);
  // Appends the native form of path unless it is empty or listed already.
  void AddMissingFile(const ZEP::UTF16String& path);

  // Adds every file id, in id order; false when there are none.
  bool AllFiles(ZEP::IdSet& out) const;
  bool FileName(const ZEP::UTF8String& id, ZEP::UTF16String& path) const;
  // Every file with its path, in id order: AllFiles and FileName in one pass.
  void ForEachFile(const std::function<void(std::string_view id, const ZEP::UTF16String& path)>& visit) const;
  // The ids the file references, in the order added; false when none.
  bool FileReferencing(const ZEP::UTF8String& id, ZEP::IdSet& out) const;

  // Empty text for an index at or past MissingFileCount.
  ZEP::UTF16String MissingFile(std::size_t index) const;
  std::size_t MissingFileCount() const { return m_missingFiles.size(); }
  std::vector<ZEP::UTF16String> MissingFiles() const { return m_missingFiles; }
  ZEP::UTF8String RootFileId() const { return m_rootFileId; }

 private:
  // The numbers of the files, in id order.
  std::vector<std::size_t> FilesInIdOrder() const;
  // The number of an id seen as a file or as a referencing file.
  std::size_t NumberOf(const ZEP::UTF8String& id);

  ZEP::UTF8String m_rootFileId;
  // Every id seen, numbered, and by number its path (empty: not a file
  // recorded) and the ids it references.
  QLxZEPIdIndex m_ids;
  std::vector<ZEP::UTF16String> m_paths;
  std::vector<ZEP::IdSet> m_references;
  std::size_t m_fileCount = 0;
  std::size_t m_lastParent = QLxZEPIdIndex::npos;  // the number of the last referencing file
  std::vector<ZEP::UTF16String> m_missingFiles;
  QLxZEPIdIndex m_missingIndex;  // the same paths, for the duplicate test
};
