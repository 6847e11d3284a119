#pragma once
// Path, file-name and text helpers shared by the translators. None keeps state.
//
// Paths are Windows paths: the backslash is the separator of record and a
// forward slash is accepted where a helper says so. The folder of a path is the
// text before its last component, with a trailing backslash; the name is the
// last component. Paths of a host library (ZOxPath type other than 0) are split
// by the object store (NHe::SplitPath). Only DirectoryIsInvalid and
// GetWorkspacePath look at the host or the file system; every other path helper
// is a pure text function.
#include <string>

#include "platform/kn/KNxBaseString.h"
#include "platform/kn/KNxString.h"
#include "platform/lw/LWxComplexString.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxSceneDoc.h"

namespace QLxStrUtils {

// --- Paths and file names ------------------------------------------------------

// Physical path: folder = the text up to and including the last backslash (else
// the last forward slash) when that stands at position 1 or later, given a
// trailing backslash; name = the rest. Without such a separator the folder is
// empty and the name the whole path. A library path takes the folder of its
// physical file and its file name; when the store cannot split it, folder and
// name stay as they were.
void SplitFullFilePath(const CString& path, CString& folder, CString& name);

// Empty stays empty; a trailing "/" becomes "\"; otherwise "\" is appended
// unless it is there.
CString AddTrailingBackslash(const CString& path);
std::wstring AddTrailingBackslash(const std::wstring& path);
// Drops one trailing "\" or "/".
CString RemoveTrailingBackslash(const CString& path);
// Drops every leading "\" and "/".
void RemoveSlash(CString& path);

// Takes the first component off `rest` into `part`: the text before the first
// separator at position 1 or later, trimmed of white space and of leading dots,
// then trailing dots. `rest` keeps what follows that separator. When the text
// starts with a separator or holds none, `part` is empty and the first
// character of `rest` is dropped.
void SplitRightString(CString& rest, CString& part);

CString GetImportLocation(const CString& path);  // the folder of SplitFullFilePath
CString ExtractRootName(const CString& path);    // the name of SplitFullFilePath
// The host's workspace folder trimmed, with a trailing backslash; the import
// location of `path` when the host has none.
CString GetWorkspacePath(const CString& path);
// `folder` (as it is) followed by the name of `path`.
CString GenerateFullFilePath(const CString& path, const CString& folder);
// The destination paths of a source file: its name in each folder (given a
// trailing backslash), its extension cut as trimFileNameExtension does with
// `extensions`, then ".vhp" for the part and ".vha" for the assembly.
void ConstructDestinationFilePaths(const CString& source, const CString& assemblyFolder,
                                   const CString& partFolder, CString& partPath,
                                   CString& assemblyPath, const CStringArray& extensions);

// The text before the last dot when that dot is at position 1 or later.
CString TrimFileNameExt(const CString& name);
// Whether the name ends in an extension: a last dot after the last separator,
// followed by one of `extensions` (no dot, case ignored), or, with an empty
// list, by at most four characters.
bool HasFileNameExtension(const CString& name, const CStringArray& extensions);
// TrimFileNameExt when HasFileNameExtension holds; otherwise unchanged.
CString trimFileNameExtension(const CString& name, const CStringArray& extensions);

// ".VHA" (case ignored) first occurs at position 1 or later.
bool IsAssembly(const CString& path);
// IsAssembly, or ".VHP" first occurs at position 1 or later.
bool IsVarnholtComponent(const CString& path);
// ":\" or ":/" at position 1.
bool IsFullPath(const CString& path);
// Equal after RemoveTrailingBackslash on both, case counting.
bool IsSamePath(const CString& a, const CString& b);

// True when the directory cannot be used: empty or blank, longer than 260
// characters, relative, holding one of : * ? " < > | past its drive, a drive
// that is no folder or a network share that is no folder. A valid directory is
// rewritten to its normal form: trimmed, backslashes only, one between
// components, surrounding blanks and dots of components dropped, a trailing
// backslash (" D:\\temp\\ ", doubled backslashes, becomes D:\temp\); a network
// directory keeps its form (\\server\share\dir) with doubled backslashes
// collapsed.
bool DirectoryIsInvalid(CString& directory);

// Every character the shell classes as invalid, wildcard or separator
// (PathGetCharTypeW gives exactly GCT_INVALID, GCT_WILD or GCT_SEPARATOR)
// becomes "_".
CString Replace_Bad_Title_Chars(const CString& title);

// --- Names and texts -------------------------------------------------------------

// Whether the name holds a character of the host's list of characters that a
// group (folder) name must not hold (message 0x604B2E04).
bool IsInvalidGroupName(const std::wstring& name);
// Every such character becomes "_".
std::wstring Replace_Bad_Group_Chars(const std::wstring& name);
// Empty, or white space only.
bool IsWhiteSpaceOrEmptyString(const std::wstring& text);
// "$N$" + name + "$V$" + value.
std::wstring ConstructStringFromAttributes(const std::wstring& name, const std::wstring& value);

// The plain text of an annotation text, line after line with nothing between:
// plain fragments converted with their font; of a text collection in a line,
// every design-data string but those of id 33, 34, 40, 41, 42 and 43, converted
// with its own font. Empty without the host's dimension-text utility.
std::wstring ConvertToSimpleString(NHeRef<LWxComplexString> text, YKxSceneDoc* document);
// The design-data string of that id in a string tree, depth first (see the
// implementation for the order); empty when there is none.
NHeRef<KNxString> FindKNxString(NHeRef<KNxBaseString> base, int id);

// The host's conversions of annotation text (LWxStringUtil), as they are.
void ConvertVqgdtTextToUnicode(std::wstring& text, YKxSceneDoc* document);
void ConvertWholeStringToUnicode(std::wstring& text, YKxSceneDoc* document, int font);
void RemoveFontTokens(std::wstring& text);

}  // namespace QLxStrUtils
