#pragma once
// The host's browser: makes a client feature visible as a browser entry under
// a name. The object, the insertion location and the non-design entry location
// are the host's values. Journaled "MakeBrowserVisible <name> <object|none>
// <insertion> <non-design>"; fails (false) as "KNxBrowserUtil::MakeBrowserVisible".
#include <string>

class KNxClientFeature;
class NHeIDed;

struct KNxBrowserUtil {
  static bool MakeBrowserVisible(KNxClientFeature* feature, const std::wstring& name, NHeIDed* object,
                                 int insertionLocation, int nonDesignLocation);
};
