/*
 * Puts a forced-failure check and a journal entry ahead of the base class's pre-execute step; a
 * forced failure returns before both the entry and the base call.
 */
#include "platform/yk/YKxNoTxnRequest.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxResultCodes.h"

const standin::detail::FailurePoint g_failsNoTxnPreExecute("YKxNoTxnRequest::_PreExecute");

ZOxResult YKxNoTxnRequest::_PreExecute(YKxSceneDoc* document) {
  if (standin::detail::ShouldFail("YKxNoTxnRequest::_PreExecute")) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  standin::detail::Record("YKxNoTxnRequest::_PreExecute");
  return YKxChangeRequest::_PreExecute(document);
}
