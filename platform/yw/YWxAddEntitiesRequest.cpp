#include "platform/yw/YWxAddEntitiesRequest.h"

#include "platform/yk/YKxResultCodes.h"

ZOxResult YWxAddEntitiesRequest::_Execute(YKxSceneDoc* /*document*/) {
  if (!m_collector.HasTarget()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  m_collector->AddEntity(m_body);
  return ZOxResult();
}
