// SetOutputFiles: the HTML file's base name and folder, then the output
// documents of the translated document.
#include "platform/com/IDispatch.h"
#include "platform/win/TempPath.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxPath.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxTransReportBase.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxOptionsManager.h"

bool QLxTransReportBase::SetOutputFiles(const std::wstring& file, YKxSceneDoc* doc) {
  IDispatch* automationDocument = QueryAutomationDocument(doc);

  m_baseName = QLxCommonUtils::GetFileDisplayName(CString(file)).str();
  if (m_baseName.empty() && doc) m_baseName = doc->GetTitle();

  std::wstring folder;
  if (m_options && m_options->GetOptionValue(eQLxOptions::SaveToDisk).as_bool()) {
    std::wstring path = doc ? doc->GetPathName() : std::wstring();
    if (!ZOxPath(path).IsKindOf(kZOxPhysicalPath)) path = ZOxPath(path).PhysicalFilePath();
    folder = QLxCommonUtils::GetFolderFromPath(path);
    QLxOptionsValue associative;
    const bool associativeOn =
        m_options->SupportedOption(eQLxOptions::AssociativeImport, associative) && associative.as_bool();
    if (folder.empty() && !associativeOn)
      folder = m_options->GetOptionValue(eQLxOptions::ComponentDestFolder).m_strValue.str();
    if (folder.empty()) folder = ZOx::GetWorkspacePath();
    if (folder.empty()) folder = QLxCommonUtils::GetFolderFromPath(file);
    if (folder.empty()) folder = ZOx::GetDefaultProjectDir();
    if (!folder.empty() && !ZOx::PathIsDirectoryW(folder)) ZOxUtil::CreateDirectoryDeep(folder);
  } else {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder = temp;
  }
  SetReportPath(folder);

  m_completeSuccess = RecordOutputDocuments(automationDocument);
  if (automationDocument) automationDocument->Release();
  return m_completeSuccess;
}

// The walk over the host's automation documents comes with the reporter. Until
// then the host offers no automation document here, nothing is recorded and
// SetOutputFiles answers false, as it does for a document without one.
IDispatch* QLxTransReportBase::QueryAutomationDocument(YKxSceneDoc* /*doc*/) const { return nullptr; }

bool QLxTransReportBase::RecordOutputDocuments(IDispatch* /*automationDocument*/) { return false; }
