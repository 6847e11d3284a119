// SetOutputFiles: the HTML file's base name and folder, then the output
// documents of the translated document, walked through the host's automation
// documents.
#include <algorithm>
#include <vector>

#include "platform/automation/AutomationDocument.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComVariant.h"
#include "platform/com/IDispatch.h"
#include "platform/win/TempPath.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxPath.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxTransReportBase.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxFileName.h"
#include "services/QLxOptionsManager.h"

bool QLxTransReportBase::SetOutputFiles(const std::wstring& file, YKxSceneDoc* doc) {
  IDispatch* automationDocument = QueryAutomationDocument(doc);

  // The HTML file's name is the last component of the translated file's name
  // (or of the document's title), so the file always lands in the folder
  // chosen below, whatever separators or ".." the name holds.
  m_baseName = QLxCommonUtils::GetFileDisplayName(CString(QLxFileName::LastComponent(file))).str();
  if (m_baseName.empty() && doc) m_baseName = QLxFileName::LastComponent(doc->GetTitle());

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

// --- The output documents, through the host's automation documents -----------------------

namespace {

// A property get of an automation object, converted to the type; false when
// the member fails or its value does not convert.
bool getProperty(IDispatch* object, DISPID member, VARTYPE type, CComVariant& value, VARIANT* argument = nullptr) {
  DISPPARAMS params{argument, nullptr, argument ? 1u : 0u, 0};
  const HRESULT hr =
      object->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, &value, nullptr, nullptr);
  if (FAILED(hr)) return false;
  return value.vt == type || SUCCEEDED(value.ChangeType(type));
}

QLxTransReportBase::EOutputFileType outputKind(LONG documentType) {
  switch (documentType) {
    case kYKxAutomationAssemblyDocument: return QLxTransReportBase::kAssemblyOutput;
    case kYKxAutomationDrawingDocument: return QLxTransReportBase::kDrawingOutput;
    default: return QLxTransReportBase::kPartOutput;
  }
}

}  // namespace

IDispatch* QLxTransReportBase::QueryAutomationDocument(YKxSceneDoc* doc) const {
  IDispatch* dispatch = doc ? doc->GetIDispatch(false) : nullptr;
  if (!dispatch) return nullptr;
  void* automationDocument = nullptr;
  if (FAILED(dispatch->QueryInterface(uuidof<YKxAutomationDocument>(), &automationDocument))) return nullptr;
  return static_cast<YKxAutomationDocument*>(automationDocument);
}

YKxSceneDoc* QLxTransReportBase::QueryHostDocumentInterface(IDispatch* automationDocument) {
  void* found = nullptr;
  if (FAILED(automationDocument->QueryInterface(uuidof<YKxInternalDocument>(), &found))) return nullptr;
  auto* internal = static_cast<YKxInternalDocument*>(found);
  YKxSceneDoc* doc = nullptr;
  if (FAILED(internal->GetInternalDocument(&doc))) doc = nullptr;
  internal->Release();
  return doc;
}

bool QLxTransReportBase::RecordOutputDocuments(IDispatch* automationDocument) {
  std::vector<const YKxSceneDoc*> path;
  return RecordOutputDocuments(automationDocument, path);
}

bool QLxTransReportBase::RecordOutputDocuments(IDispatch* automationDocument, std::vector<const YKxSceneDoc*>& path) {
  if (!automationDocument) return false;
  CComVariant type;
  if (!getProperty(automationDocument, DISPID_Document_Type, VT_I4, type)) return false;
  const EOutputFileType kind = outputKind(type.lVal);

  YKxSceneDoc* internal = QueryHostDocumentInterface(automationDocument);
  if (!internal) return false;
  // A document that references one of the documents it is reached through
  // would otherwise be walked without end.
  if (std::find(path.begin(), path.end(), internal) != path.end()) return false;
  const std::wstring title = internal->GetTitle();

  CComVariant fullName;
  if (!getProperty(automationDocument, DISPID_Document_FullFileName, VT_BSTR, fullName) || !fullName.bstrVal)
    return false;
  SetOutputFile(title, std::wstring(fullName.bstrVal, SysStringLen(fullName.bstrVal)), kind);

  CComVariant referenced;
  if (!getProperty(automationDocument, DISPID_Document_ReferencedDocuments, VT_DISPATCH, referenced) ||
      !referenced.pdispVal)
    return false;
  CComVariant count;
  if (!getProperty(referenced.pdispVal, DISPID_Documents_Count, VT_I4, count)) return false;

  path.push_back(internal);
  // From the last item to the first.
  for (LONG i = count.lVal; i >= 1; --i) {
    VARIANT index;
    VariantInit(&index);
    index.vt = VT_I4;
    index.lVal = i;
    CComVariant item;
    if (getProperty(referenced.pdispVal, DISPID_VALUE, VT_DISPATCH, item, &index) && item.pdispVal)
      RecordOutputDocuments(item.pdispVal, path);
  }
  path.pop_back();
  return true;
}
