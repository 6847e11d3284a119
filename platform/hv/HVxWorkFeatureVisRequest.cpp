/*
 * Keeps one process-wide table of default visibilities, filled by the standin setter, read by the
 * request and emptied by the reset hook.
 */
#include "platform/hv/HVxWorkFeatureVisRequest.h"

#include <map>

#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"

namespace {
std::map<int, bool>& defaults() {
  static auto* table = new std::map<int, bool>();  // outlives module unloads
  return *table;
}
const standin::detail::ResetHook g_reset([] { defaults().clear(); });
}  // namespace

bool HVxWorkFeatureVisRequest::GetDefaultVisibility(int workFeatureKind) {
  auto it = defaults().find(workFeatureKind);
  // Uses find rather than operator[], so asking about an unknown kind adds no entry.
  return it != defaults().end() && it->second;
}

namespace standin {
void SetWorkFeatureDefaultVisibility(int workFeatureKind, bool visible) { defaults()[workFeatureKind] = visible; }
}  // namespace standin
