/*
 * Finds or creates browser managers by document serial, and inside each one browser entries by
 * node serial. Both tables fill lazily, and a reset drops the managers together with their
 * entries.
 */
#include "platform/pl/PLxDocManager.h"

#include "platform/kn/KNxFragment.h"
#include "platform/standin/Controls.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
std::map<std::uint64_t, std::unique_ptr<PLxDocManager>>& managers() {
  static auto* table = new std::map<std::uint64_t, std::unique_ptr<PLxDocManager>>();  // outlives module unloads
  return *table;
}
const standin::detail::ResetHook g_reset([] { managers().clear(); });

// Dereferences the node at once, so the caller must check its target first.
bool listed(const NHeRef<KNxNode>& node) {
  NHeRef<KNxFragment> fragment = node->GetFragment();
  if (!fragment.HasTarget()) return false;
  for (const auto& entry : fragment->GetBrowserNodes())
    if (entry == node) return true;
  return false;
}
}  // namespace

PLxDocManager* PLxDocManager::Of(YKxSceneDoc* document) {
  if (!document) return nullptr;
  auto& slot = managers()[document->GetSerial()];
  if (!slot) slot = std::make_unique<PLxDocManager>();
  return slot.get();
}

PLxBrowserNode* PLxDocManager::GetBrowserNode(const NHeRef<NHeIDed>& object) {
  NHeRef<KNxNode> node(object);
  // Checked before the cache on each query: a node its fragment no longer lists gives null even if
  // its entry was made earlier, and gets that same entry back once listed again.
  if (!node.HasTarget() || !listed(node)) return nullptr;
  auto& slot = m_nodes[node.GetSerial()];
  if (!slot) slot = std::make_unique<PLxBrowserNode>(node);
  return slot.get();
}
