/*
 * Finds a style by name, falling back to a scan over internal names.
 */
#include "platform/hv/HVxUtil.h"

#include "platform/yk/YKxStylesCollection.h"

namespace {
constexpr int kOwnThenLibraryStyles = 2;
}

namespace HVxUtil {

NHeRef<YKxStyle> GetStyleByAnyName(const YKxStylesCollection* collection, const std::wstring& name) {
  if (!collection || name.empty()) return {};
  // A match here wins even if an earlier style in the list has this internal name.
  NHeRef<YKxStyle> byName = collection->GetStyleByName(name, kOwnThenLibraryStyles);
  if (byName.HasTarget()) return byName;
  for (YKxStyle* style : collection->GetStyles(kOwnThenLibraryStyles))
    if (style->GetInternalName() == name) return NHeRef<YKxStyle>(style);
  return {};
}

}  // namespace HVxUtil
