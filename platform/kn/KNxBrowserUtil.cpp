#include "platform/kn/KNxBrowserUtil.h"

#include "platform/kn/KNxClientFeature.h"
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

std::vector<NHeRef<KNxNode>> KNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(const NHeRef<KNxFragment>& fragment) {
  return fragment.HasTarget() ? fragment->GetBrowserNodes() : std::vector<NHeRef<KNxNode>>();
}

bool KNxBrowserUtil::IsAnyNode1AboveAnyNode2(const NHeRef<KNxNode>& node1, const NHeRef<KNxNode>& node2) {
  if (!node1.HasTarget() || !node2.HasTarget()) return false;
  NHeRef<KNxFragment> fragment = node1->GetFragment();
  if (!fragment.HasTarget() || node2->GetFragment() != fragment) return false;
  int first = -1, second = -1, index = 0;
  for (const auto& node : fragment->GetBrowserNodes()) {
    if (node == node1) first = index;
    if (node == node2) second = index;
    ++index;
  }
  return first >= 0 && second >= 0 && first < second;
}
