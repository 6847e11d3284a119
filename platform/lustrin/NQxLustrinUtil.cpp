/*
 * Holds the appearance asset instances in one table keyed by id, while handles carry just the id.
 * Every access looks the id up again, so a handle left over from before a reset is treated as
 * naming nothing.
 */
#include "platform/lustrin/NQxLustrinUtil.h"

#include <unordered_map>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/LustrinControls.h"

const standin::detail::FailurePoint g_failsRenameAssetInstance("NQxLustrinUtil::RenameAssetInstance");

namespace {

struct Instance {
  std::wstring uiName;
  std::wstring definition;
};

struct Assets {
  std::uint64_t lastId = 0;  // never reused, so a handle from before a reset finds nothing
  std::unordered_map<std::uint64_t, Instance> instances;
};

Assets& assets() {
  static auto* a = new Assets();  // outlives module unloads
  return *a;
}

// Leaves lastId alone: if ids 1 and 2 were given out before the reset, the next instance gets 3.
const standin::detail::ResetHook g_reset([] { assets().instances.clear(); });

// The pointer stays valid while other instances are added, but not past a reset.
Instance* find(const NQxLustrinAssetPtr& asset) {
  auto it = assets().instances.find(asset.GetId());
  return it == assets().instances.end() ? nullptr : &it->second;
}

}  // namespace

namespace NQxLustrinUtil {

bool CompareLustrinAssets(const NQxLustrinAssetPtr& first, const NQxLustrinAssetPtr& second) {
  const Instance* a = find(first);
  const Instance* b = find(second);
  // Two handles without an instance do not compare equal; the UI names play no part.
  return a && b && a->definition == b->definition;
}

std::wstring GetAssetInstanceUIName(const NQxLustrinAssetPtr& asset) {
  const Instance* instance = find(asset);
  return instance ? instance->uiName : std::wstring();
}

bool RenameAssetInstance(NQxLustrinAssetPtr& asset, const std::wstring& name) {
  // Asked before the lookup, so a forced failure changes no name and records no rename.
  if (standin::detail::ShouldFail("NQxLustrinUtil::RenameAssetInstance")) return false;
  Instance* instance = find(asset);
  if (!instance) return false;
  // Recorded before the assignment below, while the old name is still there.
  standin::detail::Record("NQxLustrinUtil::RenameAssetInstance " + standin::detail::Narrow(instance->uiName) +
                          " -> " + standin::detail::Narrow(name));
  instance->uiName = name;
  return true;
}

}  // namespace NQxLustrinUtil

namespace standin {

NQxLustrinAssetPtr NewLustrinAsset(const std::wstring& uiName, const std::wstring& definition) {
  Assets& a = assets();
  // Counts up first, so the first id is 1 and 0 stays free for the null handle.
  a.instances[++a.lastId] = Instance{uiName, definition};
  return NQxLustrinAssetPtr(a.lastId);
}

}  // namespace standin
