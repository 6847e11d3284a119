#include "platform/yk/YKxChangeRequest.h"

#include "platform/standin/Controls.h"
#include "platform/yk/YKxResultCodes.h"
#include "platform/zox/ZOxResultMessageParent.h"

ZOxResult YKxChangeRequest::ValidateInputs(YKxSceneDoc* /*document*/) {
  if (standin::detail::ShouldFail(std::string(GetRequestName()) + "::ValidateInputs"))
    return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  return ZOxResult();
}

ZOxResult YKxChangeRequest::Execute(YKxSceneDoc* document) {
  if (standin::detail::ShouldFail(GetRequestName())) {
    ZOxResultMessageParent::Post(YKX_E_REQUEST_FAILED);
    return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  }
  if (!document) return ZOX_ERROR_RESULT(YKX_E_NO_DOCUMENT);
  standin::detail::Record("Execute " + GetJournalText());
  ZOxResult result = _PreExecute(document);
  if (!result.IsSuccess()) return result;
  result = _Execute(document);
  if (!result.IsSuccess()) return result;
  return _PostExecute(document);
}

ZOxResult YKxChangeRequest::_PreExecute(YKxSceneDoc* /*document*/) { return ZOxResult(); }
ZOxResult YKxChangeRequest::_Execute(YKxSceneDoc* /*document*/) { return ZOxResult(); }
ZOxResult YKxChangeRequest::_PostExecute(YKxSceneDoc* /*document*/) { return ZOxResult(); }
