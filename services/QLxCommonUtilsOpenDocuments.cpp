// Finding an open document that already holds an import target.
#include "services/QLxCommonUtils.h"
#include "services/QLxDocumentHooks.h"
#include "services/QLxKJxClientContext.h"
#include "services/QLxOptionsManager.h"

namespace QLxCommonUtils {

bool IsFileAlreadyOpen(const std::wstring& file, QLxOptionsManager* options, bool checkOpen,
                       QLxKJxClientContext* context, YKxSceneDoc** openDoc) {
  bool importKelb = true, insertImport = false, placeComponent = false, multibody = false;
  if (options) {
    QLxOptionsValue value;
    if (options->SupportedOption(eQLxOptions::ImportKELB, value)) importKelb = value.m_bValue;
    insertImport = options->GetOptionEnvValue(eQLxOptions::InsertImport).m_bValue;
    placeComponent = options->GetOptionEnvValue(eQLxOptions::PlaceComponent).m_bValue;
    multibody = options->GetOptionValue(eQLxOptions::ImportAsMultibody).m_bValue;
  }
  // Cleared before the early return, so a caller never reads a stale pointer after a false result.
  if (openDoc) *openDoc = nullptr;
  if (insertImport) return false;

  // Folder and extension are dropped: both C:\a\part.jt and D:\b\part.stp are searched for as
  // "part".
  CString name = GetFileDisplayName(CString(file));
  // Without an options manager importKelb stays true, so the third argument is false whatever
  // checkOpen says.
  YKxSceneDoc* found =
      QLxDocumentHooks::Get().isOpenInDocument(options, name, checkOpen && !importKelb, multibody);
  if (openDoc) *openDoc = found;
  if (!found) return false;
  // Activation is a side effect only; the result is true even when the document is not activated.
  if (!placeComponent && context && found->GetFirstViewPosition()) context->ActivateDocument(found);
  return true;
}

}  // namespace QLxCommonUtils
