/*
 * Keeps one occurrence list per assembly serial in a map that the reset hook empties.
 */
#include "platform/kn/KNxAssemblyOccurrences.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "platform/standin/Controls.h"

namespace {
std::mutex g_mutex;
std::unordered_map<std::uint64_t, KNxAssemblyOccurrences::List>& lists() {
  static std::unordered_map<std::uint64_t, KNxAssemblyOccurrences::List> map;
  return map;
}
const standin::detail::ResetHook g_reset([] {
  std::lock_guard lock(g_mutex);
  lists().clear();
});
}  // namespace

KNxAssemblyOccurrences::List* KNxAssemblyOccurrences::Of(const KNxAssembly* assembly, bool create) {
  if (!assembly) return nullptr;
  std::lock_guard lock(g_mutex);
  auto found = lists().find(assembly->GetSerial());
  if (found != lists().end()) return &found->second;
  // The pointer stays valid while lists of other assemblies are added, since unordered_map does
  // not move its elements, but not past a reset.
  return create ? &lists()[assembly->GetSerial()] : nullptr;
}
