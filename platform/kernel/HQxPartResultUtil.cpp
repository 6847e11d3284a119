/*
 * Maps each database pointer to one body manager, created on request and handed out as a plain
 * pointer that the map goes on owning.
 */
#include "platform/kernel/HQxPartResultUtil.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/standin/Controls.h"

namespace {
std::mutex g_mutex;
std::map<const NHeDb*, std::unique_ptr<HQxBodyManager>>& managers() {
  static std::map<const NHeDb*, std::unique_ptr<HQxBodyManager>> map;
  return map;
}
// The reset destroys the managers, so pointers obtained earlier must not be used after it.
const standin::detail::ResetHook g_reset([] {
  std::lock_guard lock(g_mutex);
  managers().clear();
});
}  // namespace

HQxBodyManager* HQxPartResultUtil::GetBodyManager(const NHeDb* database, bool create) {
  if (!database) return nullptr;
  std::lock_guard lock(g_mutex);
  auto found = managers().find(database);
  if (found != managers().end()) return found->second.get();
  if (!create) return nullptr;
  return (managers()[database] = std::make_unique<HQxBodyManager>()).get();
}
