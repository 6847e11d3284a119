#include "platform/yk/YKxSceneDoc.h"

#include "platform/standin/Controls.h"
#include "platform/standin/HostControls.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yk/YKxResultCodes.h"

YKxSceneDoc::YKxSceneDoc(YKxDocumentType type, const std::wstring& path, const std::wstring& title)
    : m_type(type), m_pathName(path), m_title(title), m_db(std::make_unique<NHeDb>(title)) {
  SetSegment(m_db->GetMainSegment());
}

YKxSceneDoc::~YKxSceneDoc() = default;

void YKxSceneDoc::DecrementDontDeleteMe() {
  if (m_dontDeleteMe > 0) --m_dontDeleteMe;
}

ZOxResult YKxSceneDoc::ProcessChangeRequest(const SmartPtr<YKxChangeRequest>& request, bool first,
                                            bool second) {
  if (standin::detail::ShouldFail("YKxSceneDoc::ProcessChangeRequest"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  if (!request) return ZOX_ERROR_RESULT(YKX_E_NO_REQUEST);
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
