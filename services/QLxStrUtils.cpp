/*
 * Splits, joins, checks and normalises Windows paths held as text. SplitFullFilePath is the base
 * for the helpers that need a file's folder or name, and AddTrailingBackslash gives folders the
 * ending that lets callers join by plain concatenation. DirectoryIsInvalid goes further: it looks
 * at the disk and rewrites a valid folder, using SplitRightString and RemoveSlash to take it
 * apart. The functions share no state; results come back by value or through reference parameters.
 */
#include "services/QLxStrUtils.h"

#include <algorithm>

#include "platform/nhe/NHe.h"
#include "platform/win/ShellPath.h"
#include "platform/yk/KJxUtil.h"
#include "platform/zox/ZOxPath.h"

namespace {

// The characters a directory must not hold past its drive.
constexpr const wchar_t* kNotInDirectory = L":*?\"<>|";
constexpr int kMaxDirectoryLength = 260;

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The text rules of SplitFullFilePath for a physical path.
void splitPhysical(const CString& path, CString& folder, CString& name) {
  // folder is emptied before path is read, so the two must not be the same string.
  folder.Empty();
  name = path;
  int separator = path.ReverseFind(L'\\');
  if (separator < 0) separator = path.ReverseFind(L'/');
  // A separator at position 0 does not split, so \gear.x is all name and the folder stays empty.
  if (separator >= 1) {
    folder = path.Left(separator + 1);
    name = path.Mid(separator + 1);
  }
  folder = QLxStrUtils::AddTrailingBackslash(folder);
}

}  // namespace

namespace QLxStrUtils {

void SplitFullFilePath(const CString& path, CString& folder, CString& name) {
  if (ZOxPath(path.str()).GetPathType() == kZOxPhysicalPath) {
    splitPhysical(path, folder, name);
    return;
  }
  std::wstring physical, library, fileName;
  // On failure folder and name keep what the caller put in; GetImportLocation and ExtractRootName
  // pass empty strings and so return empty.
  if (!NHe::SplitPath(path.str(), physical, library, fileName)) return;
  CString physicalName;
  // Only the folder comes from the physical path. The name found there is dropped in favour of the
  // file name that SplitPath reports.
  splitPhysical(CString(physical), folder, physicalName);
  name = CString(fileName);
}

CString AddTrailingBackslash(const CString& path) {
  return CString(AddTrailingBackslash(path.str()));
}

std::wstring AddTrailingBackslash(const std::wstring& path) {
  // An empty path must stay empty, since a lone backslash would mean the root of the current
  // drive.
  if (path.empty()) return path;
  std::wstring out = path;
  if (out.back() == L'/') out.back() = L'\\';
  else if (out.back() != L'\\') out += L'\\';
  return out;
}

CString RemoveTrailingBackslash(const CString& path) {
  if (!path.IsEmpty() && isSeparator(path[path.GetLength() - 1])) return path.Left(path.GetLength() - 1);
  return path;
}

void RemoveSlash(CString& path) {
  int count = 0;
  while (count < path.GetLength() && isSeparator(path[count])) ++count;
  path = path.Mid(count);
}

// Takes the first part off the left: C:\a\b gives part C: and leaves a\b. rest must contain a
// separator, otherwise pos stays 0 and only its first character is removed; DirectoryIsInvalid
// appends a backslash for this reason. A leading separator gives an empty part and is dropped.
void SplitRightString(CString& rest, CString& part) {
  part.Empty();
  if (rest.IsEmpty()) return;
  int backslash = rest.Find(L'\\');
  int slash = rest.Find(L'/');
  int pos = 0;
  if (backslash != 0 && slash != 0) {
    if (backslash > 0 && slash > 0) pos = backslash < slash ? backslash : slash;
    else if (backslash > 0) pos = backslash;
    else if (slash > 0) pos = slash;
  }
  part = rest.Left(pos);
  part.Trim();
  part.TrimLeft(L'.');
  if (!part.IsEmpty()) part.TrimRight(L'.');
  rest = rest.Mid(pos + 1);
}

CString GetImportLocation(const CString& path) {
  CString folder, name;
  SplitFullFilePath(path, folder, name);
  return folder;
}

CString ExtractRootName(const CString& path) {
  CString folder, name;
  SplitFullFilePath(path, folder, name);
  return name;
}

CString GetWorkspacePath(const CString& path) {
  CString workspace(KJxUtil::GetWorkspace());
  workspace.Trim();
  // A workspace of blanks alone counts as unset, and the source file's folder takes its place.
  if (workspace.IsEmpty()) return GetImportLocation(path);
  return AddTrailingBackslash(workspace);
}

// Plain concatenation, so folder must already end in a separator.
CString GenerateFullFilePath(const CString& path, const CString& folder) {
  return folder + ExtractRootName(path);
}

// With xyz in the list, C:\in\gear.xyz and the assembly folder E:\out give E:\out\gear.vha. An
// extension outside a non-empty list stays: E:\out\gear.xyz.vha.
void ConstructDestinationFilePaths(const CString& source, const CString& assemblyFolder,
                                   const CString& partFolder, CString& partPath,
                                   CString& assemblyPath, const CStringArray& extensions) {
  assemblyPath = trimFileNameExtension(
                     GenerateFullFilePath(source, AddTrailingBackslash(assemblyFolder)), extensions) +
                 L".vha";
  partPath =
      trimFileNameExtension(GenerateFullFilePath(source, AddTrailingBackslash(partFolder)), extensions) +
      L".vhp";
}

CString TrimFileNameExt(const CString& name) {
  int dot = name.ReverseFind(L'.');
  // A dot at position 0 is part of the name. The last dot of the whole text is used, so a path
  // such as C:\a.b\c would be cut inside its folder; trimFileNameExtension tests for that first.
  return dot >= 1 ? name.Left(dot) : name;
}

bool HasFileNameExtension(const CString& name, const CStringArray& extensions) {
  int dot = name.ReverseFind(L'.');
  if (dot < 0) return false;
  int separator = std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/'));
  // A dot before the last separator belongs to a folder name.
  if (dot < separator) return false;
  // Without a list, up to four characters after the dot pass as an extension: a.step gives 6 - 1 =
  // 5 and passes, a.steps gives 6 and does not.
  if (extensions.IsEmpty()) return name.GetLength() - dot < 6;
  CString extension = name.Mid(dot + 1);
  for (const CString& candidate : extensions)
    if (extension.CompareNoCase(candidate) == 0) return true;
  return false;
}

CString trimFileNameExtension(const CString& name, const CStringArray& extensions) {
  return HasFileNameExtension(name, extensions) ? TrimFileNameExt(name) : name;
}

bool IsAssembly(const CString& path) {
  CString upper = path;
  upper.MakeUpper();
  // The text may stand anywhere after the first character, so gear.vha.1 counts too.
  return upper.Find(L".VHA") > 0;
}

bool IsVarnholtComponent(const CString& path) {
  CString upper = path;
  upper.MakeUpper();
  return upper.Find(L".VHA") > 0 || upper.Find(L".VHP") > 0;
}

bool IsFullPath(const CString& path) {
  return path.GetLength() >= 3 && path[1] == L':' && isSeparator(path[2]);
}

bool IsSamePath(const CString& a, const CString& b) {
  return RemoveTrailingBackslash(a) == RemoveTrailingBackslash(b);
}

// directory is rewritten only when the result is false; on true it keeps the caller's text. Only
// the drive, or the server and share, must exist on disk, so deeper folders may still be missing.
bool DirectoryIsInvalid(CString& directory) {
  CString text = directory;
  text.Trim();
  if (text.IsEmpty() || text.GetLength() > kMaxDirectoryLength || PathIsRelativeW(text)) return true;

  bool network = text.GetLength() >= 2 && ((text[0] == L'\\' && text[1] == L'\\') ||
                                           (text[0] == L'/' && text[1] == L'/'));
  if (network) {
    if (text.FindOneOf(kNotInDirectory) >= 0) return true;
    text.Replace(L'/', L'\\');
    // The leading separators go first so that the collapse of doubled ones cannot touch them, then
    // exactly two are put back: //srv//share/x becomes \\srv\share\x.
    RemoveSlash(text);
    text.Replace(L"\\\\", L"\\");
    text = L"\\\\" + text;
    CString serverShare = text;
    // The search starts behind the two leading backslashes, so it finds the end of the server
    // name.
    int afterServer = text.Find(L'\\', 2);
    if (afterServer >= 0) {
      int afterShare = text.Find(L'\\', afterServer + 1);
      if (afterShare >= 0) serverShare = text.Left(afterShare);
    }
    if (!PathIsUNCServerShareW(serverShare) || !PathIsDirectoryW(serverShare)) return true;
    directory = text;
    return false;
  }

  int backslash = text.Find(L'\\');
  int slash = text.Find(L'/');
  if (backslash == 0 || slash == 0 || (backslash < 0 && slash < 0)) return true;
  // The added backslash ensures that SplitRightString finds a separator for the last part as well.
  CString rest = AddTrailingBackslash(text);
  CString drive;
  SplitRightString(rest, drive);
  CString result = AddTrailingBackslash(drive);
  // Tested after the drive has been split off, because its colon is among the forbidden
  // characters.
  if (rest.FindOneOf(kNotInDirectory) >= 0 || !PathIsDirectoryW(drive)) return true;
  // Rebuilds the path part by part with single backslashes: C:/a//b becomes C:\a\b\. Each pass
  // removes at least one character from rest, so the loop ends.
  while (!rest.IsEmpty()) {
    CString part;
    SplitRightString(rest, part);
    result = AddTrailingBackslash(result + part);
    RemoveSlash(rest);
  }
  directory = result;
  return false;
}

CString Replace_Bad_Title_Chars(const CString& title) {
  // Wide characters are whole characters: the lead-byte test of a multi-byte
  // build never holds for them, so every character is classed on its own.
  CString out = title;
  for (int i = 0; i < out.GetLength(); ++i) {
    UINT type = PathGetCharTypeW(out[i]);
    // One character replaces one, so the length and the loop index stay valid: a\b?c becomes
    // a_b_c.
    if (type == GCT_INVALID || type == GCT_WILD || type == GCT_SEPARATOR) out.SetAt(i, L'_');
  }
  return out;
}

}  // namespace QLxStrUtils
