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
