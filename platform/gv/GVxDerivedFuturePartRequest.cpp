/*
 * Creates derived part requests through a factory that can be made to fail, and describes them for
 * the journal.
 */
#include "platform/gv/GVxDerivedFuturePartRequest.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failsGVxDerivedFuturePartRequest{
    "GVxDerivedFuturePartRequest", "GVxDerivedFuturePartRequest::ValidateInputs",
    "GVxDerivedFuturePartRequest::Create"};

// Returns null when a failure is set for this name, so callers must check the result. Otherwise
// the object comes from plain new, and nothing here keeps or frees it.
GVxDerivedFuturePartRequest* GVxDerivedFuturePartRequest::Create(const std::wstring& file,
                                                                 const std::vector<std::wstring>& sources,
                                                                 bool deriveComponent) {
  if (standin::detail::ShouldFail("GVxDerivedFuturePartRequest::Create")) return nullptr;
  return new GVxDerivedFuturePartRequest(file, sources, deriveComponent);
}

// Sources appear only as a count: two paths give "sources=2".
std::string GVxDerivedFuturePartRequest::GetJournalText() const {
  using standin::detail::Narrow;
  return std::string(GetRequestName()) + "(file=" + Narrow(m_file) + ", sources=" + std::to_string(m_sources.size()) +
         ", component=" + (m_deriveComponent ? "1" : "0") + ", designView=" + Narrow(m_designView) +
         ", positional=" + Narrow(m_positionalRep) + ")";
}
