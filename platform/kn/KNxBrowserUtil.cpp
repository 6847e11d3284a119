#include "platform/kn/KNxBrowserUtil.h"

#include "platform/kn/KNxClientFeature.h"
#include "platform/kn/KNxFragment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_fails("KNxBrowserUtil::MakeBrowserVisible");
}

bool KNxBrowserUtil::MakeBrowserVisible(KNxClientFeature* feature, const std::wstring& name, NHeIDed* object,
                                        int insertionLocation, int nonDesignLocation) {
  if (!feature || standin::detail::ShouldFail("KNxBrowserUtil::MakeBrowserVisible")) return false;
  standin::detail::Record("MakeBrowserVisible " + standin::detail::Narrow(name) + " " +
                          (object ? "object" : "none") + " " + std::to_string(insertionLocation) + " " +
                          std::to_string(nonDesignLocation));
  return true;
}

bool KNxBrowserUtil::IsAnyNode1AboveAnyNode2(const NHeRef<KNxNode>& node1, const NHeRef<KNxNode>& node2) {
  if (!node1.HasTarget() || !node2.HasTarget()) return false;
  NHeRef<KNxFragment> fragment = node1->GetFragment();
  if (!fragment.HasTarget() || fragment != node2->GetFragment()) return false;
  for (const NHeRef<KNxNode>& node : fragment->GetBrowserNodes()) {
    if (node == node1) return node != node2;
    if (node == node2) return false;
  }
  return false;
}

std::vector<NHeRef<KNxNode>> KNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(const NHeRef<KNxFragment>& fragment) {
  return fragment.HasTarget() ? fragment->GetBrowserNodes() : std::vector<NHeRef<KNxNode>>();
}
