/*
 * Tracks nested scopes with one process-wide depth that constructors raise and destructors lower.
 */
#include "platform/kdw/KDWxSkipAltRepOnLoad.h"

#include <atomic>

#include "platform/standin/Controls.h"

namespace {
std::atomic<int> g_depth{0};
const standin::detail::ResetHook g_reset([] { g_depth = 0; });
}  // namespace

KDWx::SkipAltRepOnLoad::SkipAltRepOnLoad() {
  ++g_depth;
  standin::detail::Record("KDWx::SkipAltRepOnLoad on");
}

KDWx::SkipAltRepOnLoad::~SkipAltRepOnLoad() {
  // A reset can zero the depth while a scope is alive; this check stops that scope's end from
  // giving -1.
  if (g_depth > 0) --g_depth;
  standin::detail::Record("KDWx::SkipAltRepOnLoad off");
}

bool KDWx::SkipAltRepOnLoad::IsSkipping() { return g_depth > 0; }
