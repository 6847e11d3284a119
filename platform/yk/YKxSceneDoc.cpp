/*
 * Builds a document around its own object-store database and carries out the host calls that
 * change or save it. The constructor makes the database first, because the document's segment and
 * its design views come from it. A change request passes validation before it is executed, and the
 * first failure ends the call. The remaining calls update a flag or counter, or just report
 * success, and leave a journal entry.
 */
#include "platform/yk/YKxSceneDoc.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/wn/WNxUpdate.h"
#include "platform/yk/YKxResultCodes.h"
#include "platform/yk/YKxStyles.h"
#include "platform/zox/ZOxScopedPrompterDisabler.h"

#include <cstdio>

YKxSceneDoc::YKxSceneDoc(YKxDocumentType type, const std::wstring& path, const std::wstring& title)
    : m_type(type), m_pathName(path), m_title(title), m_db(std::make_unique<NHeDb>(title)) {
  // The main segment belongs to m_db, so this call and the design views rely on the initialiser
  // list having built the database.
  SetSegment(m_db->GetMainSegment());
  m_designViews = std::make_unique<YKxDesignViewManager>(m_db->GetMainSegment());
  m_interfaces.SetDocument(std::make_unique<WNxDocument>(static_cast<int>(type)));
}

YKxSceneDoc::~YKxSceneDoc() = default;

// Stops at zero, so a surplus release cannot cancel a later hold: at 0, a decrement followed by an
// increment gives 1, not 0.
void YKxSceneDoc::DecrementDontDeleteMe() {
  if (m_dontDeleteMe > 0) --m_dontDeleteMe;
}

const standin::detail::FailurePoint g_failsProcessChangeRequest(
    "YKxSceneDoc::ProcessChangeRequest");

ZOxResult YKxSceneDoc::ProcessChangeRequest(const SmartPtr<YKxChangeRequest>& request, bool first,
                                            bool second) {
  if (standin::detail::ShouldFail("YKxSceneDoc::ProcessChangeRequest"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  if (!request) return ZOX_ERROR_RESULT(YKX_E_NO_REQUEST);
  // Journaled after the null check, since the request's name is read, and before validation, so a
  // request with rejected inputs still leaves an entry.
  standin::detail::Record(std::string("ProcessChangeRequest ") + request->GetRequestName() + " " +
                          (first ? "1" : "0") + " " + (second ? "1" : "0"));
  ZOxResult result = request->ValidateInputs(this);
  if (!result.IsSuccess()) return result;
  return request->Execute(this);
}

void YKxSceneDoc::UpdateAllViews(const void* /*sender*/) {
  ++m_updateAllViews;
  standin::detail::Record("UpdateAllViews " + standin::detail::Narrow(m_title));
}

void YKxSceneDoc::SetDocFlag(bool flag) {
  m_docFlag = flag;
  standin::detail::Record("SetDocFlag " + standin::detail::Narrow(m_title) + (flag ? " 1" : " 0"));
}

const standin::detail::FailurePoint g_failsOnNewDocument("YKxSceneDoc::OnNewDocument");

BOOL YKxSceneDoc::OnNewDocument() {
  if (standin::detail::ShouldFail("YKxSceneDoc::OnNewDocument")) return FALSE;
  standin::detail::Record("OnNewDocument " + standin::detail::Narrow(m_title));
  return TRUE;
}

const standin::detail::FailurePoint g_failsDoSave("YKxSceneDoc::DoSave");

// The save shows only in the journal: the body writes no file itself and m_pathName keeps its
// value.
BOOL YKxSceneDoc::DoSave(const std::wstring& path, int a, bool passThrough, int b, const void* none, DWORD c,
                         int d) {
  if (standin::detail::ShouldFail("YKxSceneDoc::DoSave")) return 0;
  // The text takes 11 characters: the 0x prefix, eight digits and the terminator.
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(c));
  standin::detail::Record("DoSave " + standin::detail::Narrow(path) + " " + std::to_string(a) + " " +
                          (passThrough ? "1" : "0") + " " + std::to_string(b) + " " + (none ? "set" : "none") +
                          " " + hex + " " + std::to_string(d) + " prompts=" +
                          (ZOxScopedPrompterDisabler::ArePromptsDisabled() ? "off" : "on"));
  return 1;
}
