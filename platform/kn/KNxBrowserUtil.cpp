/*
 * Answers browser questions from the order that KNxFragment keeps, and journals requests to show a
 * client feature. The two listing calls start from the fragment's deduplicated browser nodes; the
 * comparison uses its stored positions instead.
 */
#include "platform/kn/KNxBrowserUtil.h"

#include "platform/kn/KNxClientFeature.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxUserFolder.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {
const standin::detail::FailurePoint g_fails("KNxBrowserUtil::MakeBrowserVisible");
}

bool KNxBrowserUtil::MakeBrowserVisible(KNxClientFeature* feature, const std::wstring& name, NHeIDed* object,
                                        int insertionLocation, int nonDesignLocation) {
  // Nothing is journaled for a null feature or a forced failure, unlike KNxComponent::SetNodeName,
  // which records first.
  if (!feature || standin::detail::ShouldFail("KNxBrowserUtil::MakeBrowserVisible")) return false;
  standin::detail::Record("MakeBrowserVisible " + standin::detail::Narrow(name) + " " +
                          (object ? "object" : "none") + " " + std::to_string(insertionLocation) + " " +
                          std::to_string(nonDesignLocation));
  return true;
}

namespace {
// Depth-first: a node that does not view as a user folder is appended itself; a folder is replaced
// by its children, so nested folders vanish too. A folder holding A and a folder of B and C gives
// A, B, C.
void flatten(const NHeRef<KNxNode>& node, KNxNodes& nodes) {
  NHeRef<KNxUserFolder> folder(node);
  if (!folder.HasTarget()) {
    nodes.push_back(node);
    return;
  }
  KNxNodes children;
  folder->GetChildren(children);
  for (const auto& child : children) flatten(child, nodes);
}
}  // namespace

void KNxBrowserUtil::FlattenedUserFolders::GetTopLevelBrowserNodes(const KNxFragment* fragment,
                                                                   int /*inclusionMode*/, KNxNodes& nodes) {
  if (!fragment) return;
  for (const auto& node : fragment->GetBrowserNodes()) flatten(node, nodes);
}

// The comparison is strict, so a node is not above itself. A node without a recorded position also
// gives false.
bool KNxBrowserUtil::IsAnyNode1AboveAnyNode2(const NHeRef<KNxNode>& node1, const NHeRef<KNxNode>& node2) {
  if (!node1.HasTarget() || !node2.HasTarget()) return false;
  NHeRef<KNxFragment> fragment = node1->GetFragment();
  if (!fragment.HasTarget() || !(fragment == node2->GetFragment())) return false;
  std::size_t position1 = 0, position2 = 0;
  return fragment->GetBrowserPosition(node1, position1) && fragment->GetBrowserPosition(node2, position2) &&
         position1 < position2;
}

std::vector<NHeRef<KNxNode>> KNxBrowserUtil::GetAllBrowserNodesInOrderNoDups(const NHeRef<KNxFragment>& fragment) {
  return fragment.HasTarget() ? fragment->GetBrowserNodes() : std::vector<NHeRef<KNxNode>>();
}
