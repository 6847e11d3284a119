#include "platform/yw/YWxAddEntitiesRequest.h"

#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxResultCodes.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsYWxAddEntitiesRequest{
    "YWxAddEntitiesRequest", "YWxAddEntitiesRequest::ValidateInputs"};

ZOxResult YWxAddEntitiesRequest::_Execute(YKxSceneDoc* /*document*/) {
  if (!m_collector.HasTarget()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  m_collector->AddEntity(m_body);
  return ZOxResult();
}
