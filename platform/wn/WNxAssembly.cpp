/*
 * Looks up a positional representation by name, journaling the call before any forced failure so
 * that failed calls show too; stateId is written only when the name is found.
 */
#include "platform/wn/WNxAssembly.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_fails("WNxAssembly::FindPositionalRep");
}

bool WNxAssembly::FindPositionalRep(const std::wstring& name, ZOxGUID& stateId) const {
  standin::detail::Record("WNxAssembly::FindPositionalRep " + standin::detail::Narrow(name));
  if (standin::detail::ShouldFail("WNxAssembly::FindPositionalRep")) return false;
  auto found = m_reps.find(name);
  if (found == m_reps.end()) return false;
  stateId = found->second;
  return true;
}
