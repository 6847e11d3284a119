#include "platform/yk/YKxHolmgateSupport.h"

#include <map>

#include "platform/standin/Controls.h"

namespace {

std::map<ZOxGUID, YKxHolmgateSupport*>& supports() {
  static std::map<ZOxGUID, YKxHolmgateSupport*> map;
  return map;
}

const standin::detail::ResetHook g_reset([] { supports().clear(); });

}  // namespace

YKxPreviewObject::~YKxPreviewObject() = default;

YKxHolmgateSupport::~YKxHolmgateSupport() = default;

YKxHolmgateSupport* YKxHolmgateSupport::GetSupport(const ZOxGUID& id) {
  auto it = supports().find(id);
  return it == supports().end() ? nullptr : it->second;
}

void YKxHolmgateSupport::RegisterSupport(const ZOxGUID& id, YKxHolmgateSupport* support) {
  if (support)
    supports()[id] = support;
  else
    supports().erase(id);
}

LONG YKxHolmgateSupport::GetPreviewMode() const { return 0; }

YKxPreviewObject* YKxHolmgateSupport::CreatePreviewObject(const wchar_t*, YKxSceneDoc*) { return nullptr; }

JLxRootDerivedNode* YKxHolmgateSupport::CreatePreviewNode(const wchar_t*, YKxPreviewObject*, YKxSceneDoc*, LONG) {
  return nullptr;
}
