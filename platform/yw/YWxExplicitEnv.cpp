/*
 * Keeps two independent set-up flags and makes the root collector on the first Initialize.
 */
#include "platform/yw/YWxExplicitEnv.h"

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

void YWxExplicitEnv::Initialize() {
  standin::detail::Record("YWxExplicitEnv::Initialize");
  m_initialized = true;
  // A repeated call keeps the existing root, so bodies already added to it stay.
  if (!m_root.HasTarget()) m_root = m_segment->Create<YWxCollector>();
}

void YWxExplicitEnv::InitializeConstructionFolder() {
  standin::detail::Record("YWxExplicitEnv::InitializeConstructionFolder");
  m_folderInitialized = true;
}

const standin::detail::FailurePoint g_failsGetRootCollector("YWxExplicitEnv::GetRootCollector");

NHeRef<YWxCollector> YWxExplicitEnv::GetRootCollector() const {
  // The caller sees the same empty reference as before Initialize.
  if (standin::detail::ShouldFail("YWxExplicitEnv::GetRootCollector")) return {};
  return m_root;
}
