/*
 * Prepares a translator's open request: it chooses the document to open into and creates the
 * destination folder before the base request continues. The options manager feeds both decisions,
 * and the ownership flag governs its deletion as well as whether a folder is looked up at all.
 * Ownership therefore has to be set before the host calls _PreExecute.
 */
#include "services/QLxTransOpenRequestWithOutputDoc.h"

#include "platform/yk/KJxDocUtil.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxMessageIds.h"
#include "services/QLxOptionsManager.h"

QLxTransOpenRequestWithOutputDoc::QLxTransOpenRequestWithOutputDoc(QLxOptionsManager* options, bool openIntoExisting)
    : YKxNoTxnRequest(kNHeDBCommandChangesDocument), m_options(options), m_openIntoExisting(openIntoExisting) {}

QLxTransOpenRequestWithOutputDoc::~QLxTransOpenRequestWithOutputDoc() {
  if (m_ownOptions) delete m_options;
}

YKxSceneDoc* QLxTransOpenRequestWithOutputDoc::TargetDocument() {
  // A document already set wins over the insert choice, so the options are not consulted then.
  if (m_outputDoc) return m_outputDoc;
  return IsOpenIntoExisting() ? KJxDocUtil::GetActiveServerDocument() : nullptr;
}

bool QLxTransOpenRequestWithOutputDoc::IsOpenIntoExisting() const {
  if (!m_options) return m_openIntoExisting;
  const bool insert = m_openIntoExisting || m_options->GetOptionEnvValue(eQLxOptions::InsertImport).m_bValue;
  // Placing a component overrides both ways of asking for an insert: with insert true and
  // PlaceComponent true the result is false.
  return insert && !m_options->GetOptionEnvValue(eQLxOptions::PlaceComponent).m_bValue;
}

ZOxResult QLxTransOpenRequestWithOutputDoc::_PreExecute(YKxSceneDoc* document) {
  std::wstring folder;
  if (!_GetDestinationFolderFromOptions(folder)) return ZOxResult();
  if (!_EnsureDestinationFolder(folder)) return ZOX_ERROR_RESULT_ARG(QLxMessageIds::IDS_QL_ERROR_DESTINATION_FOLDER, folder);
  return YKxNoTxnRequest::_PreExecute(document);
}

ZOxResult QLxTransOpenRequestWithOutputDoc::_PostExecute(YKxSceneDoc* document) {
  return YKxNoTxnRequest::_PostExecute(document);
}

bool QLxTransOpenRequestWithOutputDoc::_GetDestinationFolderFromOptions(std::wstring& folder) const {
  // A borrowed manager never leads to a folder being created, even when its options name one.
  if (!m_ownOptions || !m_options) return false;
  QLxOptionsValue value;
  if (!m_options->ExistedOption(eQLxOptions::AssemDestFolder, value, true)) return false;
  folder = value.m_strValue.str();
  // An option that is present but empty counts as no folder.
  return !folder.empty();
}

bool QLxTransOpenRequestWithOutputDoc::_EnsureDestinationFolder(const std::wstring& folder) {
  // Creating succeeds for a folder that is there already and fails where a file
  // stands in its place, so a file of that name is never taken for the folder.
  return ZOxUtil::CreateDirectoryDeep(folder).IsSuccess();
}
