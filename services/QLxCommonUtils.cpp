// File names, truncation and the destination check of QLxCommonUtils.
#include "services/QLxCommonUtils.h"

#include "platform/mfc/CException.h"
#include "platform/mfc/CFile.h"
#include "platform/mfc/CFileException.h"
#include "platform/mfc/CStringArray.h"
#include "platform/win/FileAccess.h"
#include "platform/zox/ZOxPath.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxStrUtils.h"

namespace {

constexpr int kMaxTruncatedPath = 205;
constexpr int kMaxFolderAndName = 210;
constexpr int kMarkedFolderLength = 209;
constexpr int kMaxNameUnderMarkedFolder = 50;

// A file name cut into the part before its extension and the extension, where
// the extension is exactly what trimFileNameExtension removes (a name such as
// "model.jt_old", whose ending is too long to be one, has none). Counting the
// ending as an extension while keeping it in the base would repeat it in the
// truncated name.
struct NameParts {
  CString base;
  CString extension;
};

NameParts partsOf(const std::wstring& fileName) {
  CString name(QLxCommonUtils::GetFileNameFromPath(fileName));
  CString base = QLxStrUtils::trimFileNameExtension(name, CStringArray());
  return {base, name.Mid(base.GetLength())};
}

}  // namespace

namespace QLxCommonUtils {

CString GetFileDisplayName(const CString& path) {
  int slash = path.ReverseFind(L'\\');
  CString name = slash >= 0 ? path.Mid(slash + 1) : path;
  int dot = name.ReverseFind(L'.');
  return dot >= 1 ? name.Left(dot) : name;
}

CString GetFileExtensionName(const CString& name) {
  int dot = name.ReverseFind(L'.');
  return dot >= 1 ? name.Mid(dot) : CString();
}

std::wstring GetFileNameFromPath(const std::wstring& path) { return ZOxPath(path).FileName(); }

std::wstring GetFolderFromPath(const std::wstring& path) {
  std::size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

bool IsFilePath(const CString& path) { return !path.IsEmpty() && path.Find(L'\\') >= 0; }

bool IsValidFileExt(const wchar_t* path, const wchar_t* extension) {
  if (!path || !extension) return false;
  return GetFileExtensionName(CString(path)).CompareNoCase(extension) == 0;
}

CString TruncateFilePath(const CString& path) {
  int length = path.GetLength();
  if (length <= kMaxTruncatedPath) return path;
  // Only a dot in the last component starts an extension; a dot in a folder
  // name would otherwise carry folders into the "extension" and defeat the cut.
  int dot = path.ReverseFind(L'.');
  int separator = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
  CString extension, rest = path;
  if (dot > separator) {
    extension = path.Mid(dot);
    rest = path.Left(dot);
  }
  CString folder, name;
  QLxStrUtils::SplitFullFilePath(rest, folder, name);
  if (name.GetLength() > length - kMaxTruncatedPath) return rest.Left(kMaxTruncatedPath) + extension;
  return rest.Left(length - name.GetLength() + 2) + extension;
}

void GetTruncatedFileName(std::wstring& fileName, const CString& folder) {
  NameParts parts = partsOf(fileName);
  const CString withBackslash = QLxStrUtils::AddTrailingBackslash(folder);
  CString full = withBackslash + parts.base;
  if (full.GetLength() <= kMaxFolderAndName) return;
  // A folder that leaves no room for the name: no cut of the name meets the
  // limit, and a cut inside the folder would name every file after the folder.
  if (withBackslash.GetLength() >= kMaxFolderAndName) {
    fileName = (parts.base + parts.extension).str();
    return;
  }
  CString cutFolder, cutName;
  QLxStrUtils::SplitFullFilePath(full.Left(kMaxFolderAndName), cutFolder, cutName);
  fileName = (cutName + parts.extension).str();
}

void GetTruncatedFileNameW(std::wstring& fileName, const CString& folder) {
  GetTruncatedFileName(fileName, folder);
}

void GetTruncatedFileName2(std::wstring& fileName, std::wstring& folder) {
  NameParts parts = partsOf(fileName);
  CString folderText(folder);
  CString full = QLxStrUtils::AddTrailingBackslash(folderText) + parts.base;
  if (full.GetLength() <= kMaxFolderAndName) return;
  if (full.Left(2) == L"**") {
    CString marked = QLxStrUtils::AddTrailingBackslash(folderText);
    if (marked.GetLength() > kMaxFolderAndName) marked = marked.Left(kMarkedFolderLength) + L"*";
    folder = marked.str();
    int room = kMaxNameUnderMarkedFolder - parts.extension.GetLength();
    CString base = parts.base.GetLength() > room ? parts.base.Left(room) : parts.base;
    fileName = (base + parts.extension).str();
    return;
  }
  CString cutFolder, cutName;
  QLxStrUtils::SplitFullFilePath(QLxStrUtils::RemoveTrailingBackslash(full.Left(kMaxFolderAndName)),
                                 cutFolder, cutName);
  folder = cutFolder.str();
  // The name is the file's own: its base cut to the room the folder leaves, or
  // whole when the folder leaves none (the cut then ends inside the folder).
  const int room = kMaxFolderAndName - QLxStrUtils::AddTrailingBackslash(folderText).GetLength();
  fileName = ((room > 0 ? parts.base.Left(room) : parts.base) + parts.extension).str();
}

bool DoesFileExist(const std::wstring& path) { return _waccess_s(path.c_str(), 0) == 0; }

ZOxResult MakeSavedPathExisted(const CString& path) {
  CString folder, name;
  QLxStrUtils::SplitFullFilePath(path, folder, name);
  if (!folder.IsEmpty() && !DoesFileExist(folder.str())) return ZOxUtil::CreateDirectoryDeep(folder.str());
  if (!DoesFileExist(path.str())) return ZOxResult();
  try {
    // Opening an existing file never truncates it without modeCreate.
    CFile file(path, CFile::modeWrite | CFile::modeNoTruncate);
    file.Close();
  } catch (CFileException* error) {
    bool inUse = error->m_cause == CFileException::sharingViolation;
    error->Delete();
    if (inUse) return ZOX_ERROR_RESULT(kFileInUseError);
    return ZOX_ERROR_RESULT_ARG(kFileWriteError, path.str());
  } catch (CException* error) {
    error->Delete();
    return ZOX_ERROR_RESULT_ARG(kFileWriteError, path.str());
  }
  return ZOxResult();
}

}  // namespace QLxCommonUtils
