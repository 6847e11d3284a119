/*
 * Keeps one modeling assembly per document database in a process-wide map guarded by a mutex, and
 * answers queries on an assembly by passive path. ModelingAssembly fills the map, GetAssembly only
 * reads it, and RemoveModelingAssembly or a reset empties it.
 */
#include "platform/hj/HjRx.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/HjControls.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
const standin::detail::FailurePoint g_fails("HjRxAssembly::GetBodies");
std::mutex g_mutex;
std::map<const NHeDb*, NHeRef<HjRxAssembly>>& assemblies() {
  static std::map<const NHeDb*, NHeRef<HjRxAssembly>> map;
  return map;
}
const standin::detail::ResetHook g_reset([] {
  std::lock_guard lock(g_mutex);
  assemblies().clear();
});
}  // namespace

NHeRef<HjRxAssembly> HjRx::GetAssembly(const NHeDb* database) {
  std::lock_guard lock(g_mutex);
  auto found = assemblies().find(database);
  return found == assemblies().end() ? NHeRef<HjRxAssembly>() : found->second;
}

HjRxAssembly* standin::ModelingAssembly(YKxSceneDoc* document) {
  if (!document) return nullptr;
  std::lock_guard lock(g_mutex);
  // Indexing inserts an empty entry for a new database, which the next line fills under the same
  // lock, so concurrent callers get the same assembly.
  NHeRef<HjRxAssembly>& held = assemblies()[document->GetNHeDb()];
  if (!held.HasTarget()) held = NHeRef<HjRxAssembly>(document->GetSegment()->Create<HjRxAssembly>());
  return held.GetTarget();
}

void standin::RemoveModelingAssembly(YKxSceneDoc* document) {
  if (!document) return;
  std::lock_guard lock(g_mutex);
  assemblies().erase(document->GetNHeDb());
}

NHeRef<KNxAssembly> HjRxAssembly::IsOccurrenceAffectedByOverride(const KNxPassiveOccPath& path, bool, bool, bool,
                                                                 KNxPassiveOccPath& overridePath) const {
  auto found = m_overrides.find(path);
  // On an empty answer overridePath is left as the caller passed it, even when a body override is
  // recorded for the path.
  if (found == m_overrides.end() || !found->second.affecting.HasTarget()) return {};
  overridePath = found->second.overridePath;
  return found->second.affecting;
}

NHeRef<HjRxBodyOverride> HjRxAssembly::GetBodyOverride(const KNxPassiveOccPath& path) const {
  auto found = m_overrides.find(path);
  return found == m_overrides.end() ? NHeRef<HjRxBodyOverride>() : found->second.bodyOverride;
}

const std::vector<NHeQueltEntityWrapper>& HjRxAssembly::GetBodies(const KNxPassiveOccPath& path, bool,
                                                                   bool) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<NHeQueltEntityWrapper> none;
  std::string keys;
  for (ULONG key : path.GetKeys()) keys += " " + std::to_string(key);
  // Recorded before the failure check, so a forced failure is journaled too; keys 3 and 7 give
  // "HjRxAssembly::GetBodies 3 7".
  standin::detail::Record("HjRxAssembly::GetBodies" + keys);
  if (standin::detail::ShouldFail("HjRxAssembly::GetBodies")) return none;
  auto found = m_bodies.find(path);
  return found == m_bodies.end() ? none : found->second;
}
