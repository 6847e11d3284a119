#pragma once
// The host's browser: makes a client feature visible as a browser entry under
// a name. The object, the insertion location and the non-design entry location
// are the host's values. Journaled "MakeBrowserVisible <name> <object|none>
// <insertion> <non-design>"; fails (false) as "KNxBrowserUtil::MakeBrowserVisible".
#include <string>
#include <vector>

#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeRef.h"

class KNxClientFeature;
class NHeIDed;

struct KNxBrowserUtil {
  static bool MakeBrowserVisible(KNxClientFeature* feature, const std::wstring& name, NHeIDed* object,
                                 int insertionLocation, int nonDesignLocation);

  // The fragment's browser nodes in browser order, each once (none for an
  // empty fragment).
  static std::vector<NHeRef<KNxNode>> GetAllBrowserNodesInOrderNoDups(const NHeRef<KNxFragment>& fragment);
  // Whether the first node stands above the second in their fragment's
  // browser order; false when either is missing or they are in different
  // fragments or either is not listed.
  static bool IsAnyNode1AboveAnyNode2(const NHeRef<KNxNode>& node1, const NHeRef<KNxNode>& node2);
};
