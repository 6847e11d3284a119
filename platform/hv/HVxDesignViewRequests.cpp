/*
 * Both requests look up the document's design view manager and turn its yes-or-no answers into
 * error results. A document without a manager fails with the same code as a view name that cannot
 * be activated.
 */
#include "platform/hv/HVxDesignViewRequests.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxDesignViewManager.h"
#include "platform/yk/YKxSceneDoc.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsHVxActivateDesignViewRequest{
    "HVxActivateDesignViewRequest", "HVxActivateDesignViewRequest::ValidateInputs"};
const standin::detail::FailurePoint g_failsHVxNewDesignViewRequest{
    "HVxNewDesignViewRequest", "HVxNewDesignViewRequest::ValidateInputs"};

using standin::detail::Narrow;

std::string HVxActivateDesignViewRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + Narrow(m_name) + ", " + std::to_string(m_option) + ")";
}

ZOxResult HVxActivateDesignViewRequest::_Execute(YKxSceneDoc* document) {
  YKxDesignViewManager* views = document->GetDesignViewManager();
  if (!views || !views->ActivateDesignView(m_name)) return ZOX_ERROR_RESULT(HVX_E_NO_DESIGN_VIEW);
  return ZOxResult();
}

std::string HVxNewDesignViewRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + Narrow(m_name) + ")";
}

// Adding comes before activating, because a view can be made active only once the manager has it.
// A name the manager refuses returns HVX_E_DESIGN_VIEW_EXISTS before the activation, so this
// request does not switch to an existing view of that name.
ZOxResult HVxNewDesignViewRequest::_Execute(YKxSceneDoc* document) {
  YKxDesignViewManager* views = document->GetDesignViewManager();
  if (!views) return ZOX_ERROR_RESULT(HVX_E_NO_DESIGN_VIEW);
  if (!views->AddDesignView(m_name)) return ZOX_ERROR_RESULT(HVX_E_DESIGN_VIEW_EXISTS);
  views->ActivateDesignView(m_name);
  return ZOxResult();
}
