#pragma once
// The host's browser: makes a client feature visible as a browser entry under
// a name. The object, the insertion location and the non-design entry location
// are the host's values. Journaled "MakeBrowserVisible <name> <object|none>
// <insertion> <non-design>"; fails (false) as "KNxBrowserUtil::MakeBrowserVisible".
// IsAnyNode1AboveAnyNode2 answers whether the first node comes before the second
// in their fragment's browser order; false unless both are listed in one fragment.
// GetAllBrowserNodesInOrderNoDups gives a fragment's browser nodes in browser
// order, each once (none for an empty fragment).
#include <string>
#include <vector>

#include "platform/nhe/NHeRef.h"

class KNxClientFeature;
class NHeIDed;
class KNxFragment;
class KNxNode;

struct KNxBrowserUtil {
  static bool MakeBrowserVisible(KNxClientFeature* feature, const std::wstring& name, NHeIDed* object,
                                 int insertionLocation, int nonDesignLocation);
  static bool IsAnyNode1AboveAnyNode2(const NHeRef<KNxNode>& node1, const NHeRef<KNxNode>& node2);
  static std::vector<NHeRef<KNxNode>> GetAllBrowserNodesInOrderNoDups(const NHeRef<KNxFragment>& fragment);
};
