#pragma once
// Test controls of the host stand-ins: documents (application framework),
// transactions (object store), the command transcript, the connector registry
// and host messages. standin::Reset() closes every document and returns all of
// it to the start state.
//
// A test:
//  1. builds documents (NewPartDoc, NewAssemblyDoc); the host world owns them
//     and keeps the open ones in creation order;
//  2. sets what the library will read (SetPathName, SetDocSubType, replay state);
//  3. runs the library, making host calls fail with standin::FailNext
//     ("NHeTxnMgr::StartTxn", "YKxTranscriptMgr::PutString", a request's class
//     name, ...);
//  4. reads back what the host was asked: Journal() (Controls.h), TxnLog(),
//     WrittenTranscriptLines(), RegisteredRefs(), RegisteredConnectors(),
//     ShownHostMessages().
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxResultMessageParent.h"

class YKxTranscriptMgr;

namespace standin {

// --- Documents ---------------------------------------------------------------
// A document without a path is unsaved and titled "Part<N>" / "Assembly<N>"
// (N counts from 1 per kind); with a path its title is the file name after the
// last backslash.
KYxPartDoc* NewPartDoc(const std::wstring& path = L"");
HJxAssmDoc* NewAssemblyDoc(const std::wstring& path = L"");
// A document of any other kind (neither part nor assembly class).
YKxSceneDoc* NewSceneDoc(YKxDocumentType type, const std::wstring& path = L"");
// Open documents in creation order.
const std::vector<YKxSceneDoc*>& OpenDocuments();
// Destroys the document; references to it become empty. False when the world
// does not hold it.
bool CloseDocument(YKxSceneDoc* document);
void SetActiveDocument(YKxSceneDoc* document);
YKxSceneDoc* ActiveDocument();

// Properties. SetPathName leaves the title alone; SetDocumentType changes the
// answer of GetDocumentType, not the class the builder made.
void SetPathName(YKxSceneDoc* document, const std::wstring& path);
void SetTitle(YKxSceneDoc* document, const std::wstring& title);
void SetDocumentType(YKxSceneDoc* document, YKxDocumentType type);
void SetDocSubType(YKxSceneDoc* document, YKxDocSubType subType);
void SetHasBeenDisplayed(YKxSceneDoc* document, bool displayed);
void SetHasView(YKxSceneDoc* document, bool hasView);
void SetPathKind(YKxSceneDoc* document, int kind);
void SetUnitsSystem(YKxSceneDoc* document, const YKxUnitsSystem& units);
// Read-back of what the library did to a document.
int UpdateAllViewsCount(const YKxSceneDoc* document);
int DontDeleteMeCount(const YKxSceneDoc* document);
bool IsTranslatedFromAddIn(const YKxSceneDoc* document);

// --- Transactions --------------------------------------------------------------
struct TxnLogEntry {
  enum class Kind { Start, Commit, Abort, Coalesce };
  Kind kind;
  DWORD id;
  std::wstring name;
  DWORD intoId = 0;  // Coalesce: the transaction merged into
  bool operator==(const TxnLogEntry&) const = default;
};
const std::vector<TxnLogEntry>& TxnLog();
// Suspends (false) or resumes an open transaction; false when none has the id.
bool SetTxnActive(DWORD id, bool active);

// --- Command transcript ---------------------------------------------------------
// Whether KJxUtil::GetTranscriptMgr gives a manager (it does by default).
void SetTranscriptMgrAvailable(bool available);
// Lines handed to YKxTranscriptMgr::WriteLine, in order.
const std::vector<std::wstring>& WrittenTranscriptLines();
struct RegisteredRef {
  std::uint64_t serial;  // of the referenced object
  LONG requestId;
  int kind;
  bool operator==(const RegisteredRef&) const = default;
};
std::vector<RegisteredRef> RegisteredRefs();
void SetReplayTranscriptBuildNumber(LONG buildNumber);
void SetLatestReplayedTranscriptFileName(const std::wstring& fileName);
void SetLastExecutedLineNumber(LONG lineNumber);
// The request name and argument names of a transcript line, in order; nothing
// when the line does not parse.
struct TranscriptLineOutline {
  std::wstring requestName;
  std::vector<std::wstring> argumentNames;
};
std::optional<TranscriptLineOutline> OutlineTranscriptLine(const std::wstring& line);

// --- Preferences ------------------------------------------------------------------
// What YKxFilePreferences::GetSaveTransReportType answers (0 until set).
void SetSaveTransReportType(int type);
// What YKxPartPreferences::GetEnableConstructionEnvironment answers (false until set).
void SetConstructionEnvironmentEnabled(bool enabled);

// --- Workspace --------------------------------------------------------------------
// What KJxUtil::GetWorkspace answers (empty until set), kept exactly as given.
void SetWorkspace(std::wstring folder);

// --- Future-version files ---------------------------------------------------------
// What YKxOpenFutureCADSupport::IsVersionSupported answers (false until set).
void SetFutureVersionSupported(bool supported);

// --- Desktop platform -------------------------------------------------------------
// What the desktop-platform utility (WNxKSWUtil) reports: no platform until set.
void SetDesktopPlatform(bool available, std::wstring productName = L"", std::wstring version = L"");

// --- Connectors -------------------------------------------------------------------
// Names of the registered connectors, in registration order.
std::vector<std::wstring> RegisteredConnectors();

// --- Host messages ----------------------------------------------------------------
// Messages that reached the user: posted with no live ZOxResultMessageParent, or
// left in the outermost parent when it ended.
const std::vector<ZOxResultMessage>& ShownHostMessages();

namespace detail {
// UTF-8 of wide text, for journal lines.
std::string Narrow(std::wstring_view text);
// The process's transcript manager, whether or not it is made available.
YKxTranscriptMgr& ProcessTranscriptMgr();
}  // namespace detail

}  // namespace standin
