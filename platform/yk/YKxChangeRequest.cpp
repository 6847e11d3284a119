#include "platform/yk/YKxChangeRequest.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxResultCodes.h"
#include "platform/zox/ZOxResultMessageParent.h"

// A request fails by its class name ("<name>" for Execute, "<name>::ValidateInputs"); each
// request class declares its two names beside its body; the no-transaction request has no file
// of its own.
const standin::detail::FailurePoint g_failsYKxChangeRequest{
    "YKxChangeRequest", "YKxChangeRequest::ValidateInputs"};
const standin::detail::FailurePoint g_failsYKxNoTxnRequest{
    "YKxNoTxnRequest", "YKxNoTxnRequest::ValidateInputs"};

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
