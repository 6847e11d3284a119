#pragma once
// A path as the utility library classifies it. Type 0 (kZOxPhysicalPath) is a
// plain file-system path: a Windows path as the user gave it. Type 1
// (kZOxLibraryPath) is a location inside a host library, written
//   lib://<library>/<folders and file, separated by / or \>
// (the scheme ignores case; the library's name keeps it). A library stands for a
// physical folder (standin::MapLibrary); PhysicalFilePath gives the Windows path
// of the file there, or nothing when the library is unknown.
#include <string>
#include <utility>

enum EZOxPathType : int {
  kZOxPhysicalPath = 0,
  kZOxLibraryPath = 1,
};

class ZOxPath {
 public:
  ZOxPath() = default;
  explicit ZOxPath(std::wstring path) : m_path(std::move(path)) {}
  // A document's path with the host's document type (64 for a scene
  // document); the type is kept and does not change how the path classifies.
  ZOxPath(std::wstring path, int documentType) : m_path(std::move(path)), m_documentType(documentType) {}

  const std::wstring& GetPath() const { return m_path; }
  int GetDocumentType() const { return m_documentType; }
  // Not empty.
  bool IsValid() const { return !m_path.empty(); }
  EZOxPathType GetPathType() const;
  bool IsKindOf(int type) const { return static_cast<int>(GetPathType()) == type; }

  // The physical path: the text itself for type 0; the mapped Windows path
  // (backslashes) for a library path, empty when the library is not mapped.
  std::wstring PhysicalFilePath() const;
  // The path as the user should see it: a physical path as it is; a library
  // path as its physical path, or as it is when the library is not mapped.
  static std::wstring FriendlyFilePath(const std::wstring& path);
  // True when the Windows path names an existing regular file (a link is not
  // followed; a folder is no file).
  static bool FileExists(const std::wstring& path);
  // The last component: the text after the last backslash or forward slash (all
  // of it when there is none).
  std::wstring FileName() const;
  // For a library path: the library's name and the text after it; false for any
  // other path or a library path without a name.
  bool SplitLibraryPath(std::wstring& library, std::wstring& inside) const;

 private:
  std::wstring m_path;
  int m_documentType = 0;
};
