/*
 * Remembers which component instances are marked as welds, by serial number under a mutex, and
 * tells from that set whether a path ends at one. The body override lookup uses none of this
 * state: it goes from the root to its document, on to that document's assembly, and asks there
 * with the occurrence's passive path.
 */
#include "platform/kn/KNxOccurrenceUtil.h"

#include <cstdint>
#include <mutex>
#include <unordered_set>

#include "platform/hj/HjRx.h"
#include "platform/kn/KNxBodyOccurrenceRef.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
std::mutex g_mutex;
std::unordered_set<std::uint64_t>& welds() {
  static std::unordered_set<std::uint64_t> set;
  return set;
}
const standin::detail::ResetHook g_reset([] {
  std::lock_guard lock(g_mutex);
  welds().clear();
});
}  // namespace

bool KNxOccurrenceUtil::IsWeldOccurrence(const KNxOccurrencePath& path) {
  // Only the last instance counts, so a weld higher up the path does not make it a weld
  // occurrence. The empty test must come first, since back() needs an element.
  if (path.GetInstances().empty() || !path.GetInstances().back().HasTarget()) return false;
  std::lock_guard lock(g_mutex);
  return welds().count(path.GetInstances().back().GetSerial()) != 0;
}

void standin::SetWeldInstance(const KNxComponentInstance* instance, bool weld) {
  if (!instance) return;
  std::lock_guard lock(g_mutex);
  if (weld)
    welds().insert(instance->GetSerial());
  else
    welds().erase(instance->GetSerial());
}

NHeRef<HjRxBodyOverride> KNxOccurrenceUtil::HasBodyOverrideAlongPath(const NHeRef<KNxComponent>& root,
                                                                     const KNxBodyOccurrenceRef* occurrence,
                                                                     bool /*flag*/) {
  if (!root.HasTarget() || !occurrence) return {};
  YKxSceneDoc* document = KJxDocUtil::DocumentOf(root.GetTarget());
  // A root without a document gives an empty assembly, and so an empty override.
  NHeRef<HjRxAssembly> assembly = document ? HjRx::GetAssembly(document->GetNHeDb()) : NHeRef<HjRxAssembly>();
  return assembly.HasTarget() ? assembly->GetBodyOverride(occurrence->GetPassiveOccPath()) : NHeRef<HjRxBodyOverride>();
}
