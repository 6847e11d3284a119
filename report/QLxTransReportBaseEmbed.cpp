// The end of a translation: the last report items, the HTML file, embedding it
// in the translated document, opening it for the user, keeping or deleting it.
#include <string>

#include "platform/hv/HVxOleUtil.h"
#include "platform/pl/PLxAbsPath.h"
#include "platform/pl/PLxContext.h"
#include "platform/pl/PLxEntry.h"
#include "platform/win/FileApi.h"
#include "platform/win/ShellExecute.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxCreateCntrItemRequest.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxTranscriptMgr.h"
#include "platform/zox/ZOxPath.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxTransReportBase.h"
#include "report/QLxValidationPropertiesReporter.h"
#include "report/TranslationReporterDiagnostics.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxMessageIds.h"
#include "services/QLxOptionsManager.h"
#include "services/QLxStrUtils.h"

using namespace QLxMessageIds;

namespace {

// The first host build whose transcripts were recorded with reports made.
constexpr LONG kFirstReportingBuild = 110182001;
// The item kind EmbedReportInDocument hands to the container item request.
constexpr int kEmbeddedOleObject = 2;
// The document type under which a document's path is classified.
constexpr int kDocumentPathType = 64;

}  // namespace

// The limit itself counts as reporting: build 110182001 answers true, 110182000 false. The false
// answer without a transcript manager makes SetItemsAndAddIntoDoc skip embedding during a replay.
bool QLxTransReportBase::IsTranscriptingReplayBuildPostTranslationReportBuild() const {
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  return transcript && transcript->GetReplayTranscriptBuildNumber() >= kFirstReportingBuild;
}

void QLxTransReportBase::SetItemsAndAddIntoDoc(YKxSceneDoc* doc, bool replaying, bool notAssembly,
                                               const std::wstring& units, DWORD triangles,
                                               const std::wstring& author, const std::wstring& sendingSystem,
                                               bool surfaceBuilderChoice, bool importTypeKnown, bool associative,
                                               bool tessellation, bool color, YKxSceneDoc* doc2, bool meshGroup,
                                               QLxValidationPropertiesReporter* validation,
                                               const std::vector<std::wstring>* migrationWarnings) {
  // The items down to the validation data must be recorded before EndReport, which completes the
  // tree and writes the file; anything added later would miss the HTML.
  SaveDateAndTime();
  RecordImportOptions(notAssembly, surfaceBuilderChoice, importTypeKnown, associative, tessellation, color, meshGroup);
  SetSendingSystem(sendingSystem);
  SetUnits(units);
  SetAuthor(author);
  SetTriangleNumber(triangles);
  SetMigrationWarnings(migrationWarnings);
  if (validation) validation->getReportData(m_output);
  // Without a written file there is nothing to embed, open or delete.
  if (!EndReport()) return;

  // Without an options manager both choices are false: nothing is embedded, and the file is
  // removed at the end unless another rule below keeps it.
  bool embed = m_options && m_options->GetOptionValue(eQLxOptions::EmbedInDocument).as_bool();
  const bool save = m_options && m_options->GetOptionValue(eQLxOptions::SaveToDisk).as_bool();
  // A transcript recorded before reports existed replays without embedding.
  const bool keep = replaying ? IsTranscriptingReplayBuildPostTranslationReportBuild() : true;
  const QLxCommonUtils::QLxTransReportOption option = QLxCommonUtils::CheckEnvTransReportOption();
  // A copy, because m_reportPath is cleared below before the file is deleted by this path.
  const std::wstring path = m_reportPath;
  if (!keep || option == QLxCommonUtils::kTransReportSaveOnly) embed = false;
  const bool open = !replaying && HaveTranalationError();

  bool embeddingFailed = false;
  // Stays false when embedding is skipped, so that only a request that was made and failed keeps
  // the file as the last copy.
  if (!IsReportHidden() && embed && ZOxUtil::IsVarnholtX()) {
    YKxSceneDoc* target = doc;
    // A document under a library path does not receive the report itself; doc2 takes its place.
    if (doc && ZOxPath(doc->GetPathName(), kDocumentPathType).IsKindOf(kZOxLibraryPath)) target = doc2;
    embeddingFailed = !EmbedReportInDocument(path, target, open);
  }

  if (open && ZOxUtil::IsPromptingEnabled()) return;  // the user has it open
  // When the document did not take the report, the file is its only copy.
  if (embeddingFailed) return;
  // Example: with no override and SaveToDisk off, an embedded report is deleted here; with
  // SaveToDisk on it stays. Clearing the path makes GetHTMLReportFilename answer empty instead of
  // naming a deleted file.
  if (option != QLxCommonUtils::kTransReportAlwaysKeep && !save && QLxCommonUtils::DoesFileExist(path)) {
    m_reportPath.clear();
    DeleteFileW(path.c_str());
  }
}

// The item is named after the report's file name, so a later run that writes the same file name
// finds the earlier item and replaces it. A generated name is used only when the path has no file
// name.
bool QLxTransReportBase::EmbedReportInDocument(const std::wstring& path, YKxSceneDoc* doc, bool open) {
  CString folder, name;
  QLxStrUtils::SplitFullFilePath(CString(path), folder, name);
  if (name.IsEmpty()) {
    name = MakeUniqueItemName(doc);
  } else if (doc) {
    // A repeated translation replaces the report it embedded before.
    HVxOleUtil::RemoveOleLinkEntry(doc, name.str());
  }

  SmartPtr<YKxChangeRequest> request(
      new YKxCreateCntrItemRequest(path, kEmbeddedOleObject, false, nullptr, false, true, name.str()));
  // The result is kept until the end because the caller uses it to decide whether the file may be
  // deleted.
  const bool embedded = request->Execute(doc).IsSuccess();

  // The report is shown whether or not the embedding succeeded.
  if (open && ZOxUtil::IsPromptingEnabled())
    ShellExecuteW(nullptr, L"Open", path.c_str(), nullptr, nullptr, SW_SHOW);
  return embedded;
}

// Tries the localised base name alone, then with a number. The count starts at 2 because the plain
// name stands for the first item: with "Report" and "Report 2" taken, the answer is "Report 3".
CString QLxTransReportBase::MakeUniqueItemName(YKxSceneDoc* doc) {
  const CString base = QLxCommonUtils::LoadStringW(IDS_QL_REPORT_EMBEDDED_NAME);
  if (!HasEmbeddedItemNamed(doc, base)) return base;
  for (int n = 2;; ++n) {
    CString candidate;
    candidate.Format(L"%ls %d", base.GetString(), n);
    if (!HasEmbeddedItemNamed(doc, candidate)) return candidate;
  }
}

// Without an embedding folder every name is free. Children that are not PLxFixedEntry are passed
// over by the cast, and names are compared exactly.
bool QLxTransReportBase::HasEmbeddedItemNamed(YKxSceneDoc* doc, const CString& name) {
  PLxFolderEntry* folder = HVxOleUtil::GetLinkEmbedFolder(doc);
  if (!folder) return false;
  // The braces matter: with parentheses this line would declare a function instead of an object.
  const PLxContext context{PLxAbsPath()};
  for (std::size_t i = 0; i < folder->ChildCount(); ++i) {
    const auto* entry = dynamic_cast<const PLxFixedEntry*>(folder->Child(i));
    if (entry && entry->Name(context) == name.str()) return true;
  }
  return false;
}
