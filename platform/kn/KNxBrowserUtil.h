#pragma once
// The host's browser: makes a client feature visible as a browser entry under
// a name. The object, the insertion location and the non-design entry location
// are the host's values. Journaled "MakeBrowserVisible <name> <object|none>
// <insertion> <non-design>"; fails (false) as "KNxBrowserUtil::MakeBrowserVisible".
// The browser order of a fragment's nodes: FlattenedUserFolders lists the top
// level with each user folder (KNxUserFolder) replaced by what it holds;
// IsAnyNode1AboveAnyNode2 compares browser positions (KNxFragment), false for
// nodes of different fragments or of none.
// GetAllBrowserNodesInOrderNoDups gives a fragment's browser nodes in browser
// order, each once (none for an empty fragment).
#include <string>
#include <vector>

#include "platform/nhe/NHeRef.h"

#include "platform/kn/KNxNodes.h"

class KNxClientFeature;
class KNxFragment;
class NHeIDed;
class KNxFragment;
class KNxNode;

struct KNxBrowserUtil {
  static bool MakeBrowserVisible(KNxClientFeature* feature, const std::wstring& name, NHeIDed* object,
                                 int insertionLocation, int nonDesignLocation);

  struct FlattenedUserFolders {
    static void GetTopLevelBrowserNodes(const KNxFragment* fragment, int inclusionMode, KNxNodes& nodes);
  };
  static bool IsAnyNode1AboveAnyNode2(const NHeRef<KNxNode>& node1, const NHeRef<KNxNode>& node2);
  static std::vector<NHeRef<KNxNode>> GetAllBrowserNodesInOrderNoDups(const NHeRef<KNxFragment>& fragment);
};
