/*
 * Maps an assembly's serial number to its weldbead component; the setter fills the map, the query
 * reads it and the reset hook empties it, each under the same mutex.
 */
#include "platform/kn/KNxWeldmentUtil.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"

namespace {
std::mutex g_mutex;
std::map<std::uint64_t, NHeRef<KNxWeldbead>>& weldbeads() {
  static std::map<std::uint64_t, NHeRef<KNxWeldbead>> map;
  return map;
}
const standin::detail::ResetHook g_reset([] {
  std::lock_guard lock(g_mutex);
  weldbeads().clear();
});
}  // namespace

NHeRef<KNxWeldbead> KNxWeldmentUtil::GetWeldbeadComponent(const NHeRef<KNxAssembly>& assembly) {
  if (!assembly.HasTarget()) return {};
  std::lock_guard lock(g_mutex);
  // Uses find, because operator[] would add an empty entry for each assembly asked about.
  auto found = weldbeads().find(assembly.GetSerial());
  return found == weldbeads().end() ? NHeRef<KNxWeldbead>() : found->second;
}

void standin::SetWeldbead(KNxAssembly* assembly, KNxWeldbead* weldbead) {
  if (!assembly) return;
  std::lock_guard lock(g_mutex);
  // A second call for the same assembly replaces its weldbead.
  weldbeads()[NHeRef<KNxAssembly>(assembly).GetSerial()] = NHeRef<KNxWeldbead>(weldbead);
}
