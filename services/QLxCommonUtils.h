#pragma once
// File, document, text, dialog and colour helpers shared by the translators.
// None keeps state. Paths are Windows paths (see QLxStrUtils.h); the helpers
// that touch files (DoesFileExist, MakeSavedPathExisted) go through the
// platform's file calls, every other file-name helper is a pure text function.
#include <string>

#include "platform/kdw/KDWxRep.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxResult.h"
#include "platform/zox/ZOxStringResource.h"

class QLxKJxClientContext;
class QLxOptionsManager;

namespace QLxCommonUtils {

// Errors of MakeSavedPathExisted (host messages).
inline constexpr DWORD kFileInUseError = 0xE04BA37C;  // held open by another process
inline constexpr DWORD kFileWriteError = 0xE04BA356;  // any other file error; argument: the path

// --- File names --------------------------------------------------------------------

// The name after the last backslash (the whole text without one), less its
// extension: the text from the last dot on, when that dot is at position 1 or
// later (".cfg" and "." stay as they are).
CString GetFileDisplayName(const CString& path);
// The text from the last dot on, when that dot is at position 1 or later; else empty.
CString GetFileExtensionName(const CString& name);
// The last component, as ZOxPath gives it (after the last "\" or "/").
std::wstring GetFileNameFromPath(const std::wstring& path);
// Up to and including the last backslash; empty without one.
std::wstring GetFolderFromPath(const std::wstring& path);
// Not empty and holding a backslash.
bool IsFilePath(const CString& path);
// Both given and GetFileExtensionName(path) equals `extension` (dot included),
// case ignored.
bool IsValidFileExt(const wchar_t* path, const wchar_t* extension);

// A path of at most 205 characters is returned as it is. A longer one keeps
// its extension (from a last dot in its last component) and is cut before it:
// to 205 characters when its name is long enough to take the cut, else to
// (path length - name length + 2) characters, the folder being too long alone.
CString TruncateFilePath(const CString& path);
// When folder (with a trailing backslash) + the file's name without extension
// exceeds 210 characters, fileName becomes the name that this text cut to 210
// characters ends in, with the extension put back; when the folder with its
// backslash already takes 210 characters, fileName becomes its own name and
// extension (no cut of it can fit). Otherwise nothing changes.
void GetTruncatedFileName(std::wstring& fileName, const CString& folder);
void GetTruncatedFileNameW(std::wstring& fileName, const CString& folder);
// The same limit, changing both: a marked folder (starting with "**") is given a
// trailing backslash and, when longer than 210, cut to 209 characters plus "*",
// and the name without extension is cut to 50 characters less the extension's;
// any other text is cut to 210 characters less a trailing separator and split,
// the folder part becoming the new folder; the name is the file's own, its base
// cut to the room the old folder leaves (whole when it leaves none), with the
// extension put back.
void GetTruncatedFileName2(std::wstring& fileName, std::wstring& folder);

// The file or folder exists.
bool DoesFileExist(const std::wstring& path);
// Prepares the destination of a save: creates its missing folder with every
// parent (ZOxUtil::CreateDirectoryDeep and its result), or, when the file
// exists, proves it can be written by opening it for writing (nothing is
// truncated or changed): kFileInUseError when another process holds it,
// kFileWriteError with the path for any other failure. Success otherwise.
ZOxResult MakeSavedPathExisted(const CString& path);

// --- Documents and sources ------------------------------------------------------------

// Empty for null; the path of the document's file representation when it has a
// valid one; else its path name, made physical when it is a library path.
std::wstring GetDocFilePath(const YKxSceneDoc* document);
// The path when it is physical (ZOxPath type 0), else its physical path.
std::wstring GetDocFilePath(const std::wstring& path);
// The file name of GetDocFilePath; empty for null or a document without a path.
std::wstring GetDocFileName(const YKxSceneDoc* document);
// False (path unchanged) for an empty instance, one without a file instance or
// one whose file instance refers to no representation. Otherwise path = the
// representation's open string when that is physical, else its file name.
bool GetSourceFilePath(NHeRef<KNxComponentInstance> instance, std::wstring& path);
// For a document of path kind 1 with a file representation: the file that the
// common-modeling library says its component was imported from (the
// representation form below). Empty otherwise.
std::wstring GetAssociativeImportedComponentFilePath(YKxSceneDoc* document);
// For a representation with a loaded scene document, a library path (type 1)
// and a document component: Brenvik's imported file path for the
// representation's associative collector and that component. Empty otherwise.
std::wstring GetAssociativeImportedComponentFilePath(KDWxRep* rep);

// Whether an open document already holds the import target of `file`; the
// document goes to `openDoc` (null when none). Nothing is found for an import
// into an open document (environment option 44 "InsertImport"). A document found
// is activated through the context, when one is given, the document has a view
// and the import does not place a component (environment option 46).
// Option 22 ("ImportKELB") counts as true when the manager lacks it.
bool IsFileAlreadyOpen(const std::wstring& file, QLxOptionsManager* options, bool checkOpen,
                       QLxKJxClientContext* context, YKxSceneDoc** openDoc);

// --- Texts ---------------------------------------------------------------------------

// QLxStrUtils::IsInvalidGroupName; when true, first shows a message box (OK)
// with the host's heading (message 0xE04B29BD), ":", a line feed and the
// forbidden characters (message 0x604B2E04).
bool HasInvalidCharacters(const CString& name);
void TrimLeadAndTrailWhiteSpace(CString& text);

// The localised text of the resource's message id (any facility).
CString LoadStringW(const ZOxStringResource& resource);
// The text of the id in the module's own resource library; empty while the
// module is not attached or the library has no such text.
CString LoadStringW(unsigned int id);
std::wstring LoadZOxString(const ZOxStringResource& resource);
std::wstring LoadZOxString(unsigned int id);

// --- Dialog controls and colours -------------------------------------------------------

enum MoveDirection : int {
  kMoveVertically = 0,
  kMoveHorizontally = 1,  // as is every value but 0
};

// Moves the dialog's control by delta pixels (down or right for a positive
// delta) in the dialog's client coordinates and repaints it. Nothing for a null
// dialog or a control id the dialog does not have. Coordinates saturate at the
// LONG range.
void MoveControl(CDialog* dialog, int controlId, LONG delta, MoveDirection direction);
// Grows the control's right edge by dx and bottom edge by dy; as MoveControl.
void ResizeControl(CDialog* dialog, int controlId, LONG dx, LONG dy);

// For a colour channel in 0..1: when value × 255 has a fraction above one half
// (by more than 1e-16), (trunc(value × 255 + 1) + 0.4) / 255, so that a later
// truncation to 0..255 rounds it up; else the value unchanged (an exact half is
// not rounded up).
double RGBdValueRound2Int(const double& value);

// --- Translation report switches ----------------------------------------------------

// The environment override of the translation report, from
// "TRANS_REPORT_OPTION_LOCAL" (read once per process): exactly "1" always
// reports and keeps the file, exactly "2" reports only when saving to disk and
// never embeds; any other value, or none, leaves the options to decide.
enum QLxTransReportOption : int {
  kTransReportByOptions = 0,
  kTransReportAlwaysKeep = 1,
  kTransReportSaveOnly = 2,
};
QLxTransReportOption CheckEnvTransReportOption();
// Whether a report is wanted: always with override 1, with override 2 only when
// saving to disk, otherwise when embedding or saving.
bool NeedCreateTransReport(bool embedInDocument, bool saveToDisk);

}  // namespace QLxCommonUtils
