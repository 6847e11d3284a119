/*
 * Makes the import request on the heap and describes it for the journal. The constructor is
 * private, so outside callers go through Create and must test its result for null before running
 * the request.
 */
#include "platform/jl/JLxAssociativeImportReq.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const standin::detail::FailurePoint g_failsJLxAssociativeImportReq{
    "JLxAssociativeImportReq", "JLxAssociativeImportReq::ValidateInputs", "JLxAssociativeImportReq::Create"};

JLxAssociativeImportReq* JLxAssociativeImportReq::Create(const std::wstring& file, const ZOxGUID& translatorId,
                                                         const std::vector<std::wstring>& sources,
                                                         const JLxAssociativeImportOptions& options) {
  if (standin::detail::ShouldFail("JLxAssociativeImportReq::Create")) return nullptr;
  return new JLxAssociativeImportReq(file, translatorId, sources, options);
}

std::string JLxAssociativeImportReq::GetJournalText() const {
  using standin::detail::Narrow;
  // The sources are journaled as a count, not by name. The design view is tested before it is
  // dereferenced because an unsupported option holds no value; it is then written as "none".
  return std::string(GetRequestName()) + "(file=" + Narrow(m_file) + ", translator=" +
         Narrow(m_translatorId.GetName()) + ", sources=" + std::to_string(m_sources.size()) + ", designView=" +
         (m_options.m_designViewRepresentation ? Narrow(*m_options.m_designViewRepresentation) : "none") + ")";
}
