/*
 * Simulates stitching by adding a configured number of named children to the collector. The count
 * is shared by all requests and returns to zero on reset.
 */
#include "platform/ow/OWxAutoStitchRequest.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/OwControls.h"
#include "platform/yk/YKxResultCodes.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsOWxAutoStitchRequest{
    "OWxAutoStitchRequest", "OWxAutoStitchRequest::ValidateInputs"};

namespace {
int g_bodies = 0;
const standin::detail::ResetHook g_reset([] { g_bodies = 0; });
}  // namespace

// A collector without a target gives an empty name, so the text can be built even for a request
// that will fail.
std::string OWxAutoStitchRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(collector=" +
         (m_collector.HasTarget() ? standin::detail::Narrow(m_collector->GetName()) : std::string()) + ")";
}

ZOxResult OWxAutoStitchRequest::_Execute(YKxSceneDoc* /*document*/) {
  if (!m_collector.HasTarget()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  // Numbering restarts at 1 on each execution: a count of 2 adds "Stitched body1" and "Stitched
  // body2". A count of 0 adds nothing and still succeeds.
  for (int i = 0; i < g_bodies; ++i) m_collector->AddBrowserChild(L"Stitched body" + std::to_wstring(i + 1));
  return ZOxResult();
}

namespace standin {
void SetAutoStitchBodies(int bodies) { g_bodies = bodies; }
}  // namespace standin
