/*
 * Makes one named collector per successful run in the document's segment and lists it on the
 * part's instance node. The checks in _Execute come before any change, so a refused request leaves
 * the part and the segment as they were.
 */
#include "platform/yw/YWxCreateGroupRequest.h"

#include <stdexcept>

#include "platform/kn/KNxEEInstanceNode.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxResultCodes.h"
#include "platform/yk/YKxSceneDoc.h"

const standin::detail::FailurePoint g_failsYWxCreateGroupRequest{
    "YWxCreateGroupRequest", "YWxCreateGroupRequest::ValidateInputs", "YWxCreateGroupRequest::Throw"};

std::string YWxCreateGroupRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + standin::detail::Narrow(m_name) + ", " + (m_flag ? "1" : "0") +
         ")";
}

ZOxResult YWxCreateGroupRequest::_Execute(YKxSceneDoc* document) {
  if (standin::detail::ShouldFail("YWxCreateGroupRequest::Throw")) throw std::runtime_error("group not made");
  if (!m_part.HasTarget() || !document) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  NHeSegment* segment = document->GetSegment();
  // A node already there is reused, so a second group joins the first one's node. This must
  // precede AddCollector, which goes through that node.
  if (!m_part->GetEEInstanceNode().HasTarget())
    m_part->SetEEInstanceNode(NHeRef<KNxEEInstanceNode>(segment->Create<KNxEEInstanceNode>()));
  m_collector = NHeRef<YWxCollector>(segment->Create<YWxCollector>(m_name));
  m_part->GetEEInstanceNode()->AddCollector(m_collector);
  return ZOxResult();
}
