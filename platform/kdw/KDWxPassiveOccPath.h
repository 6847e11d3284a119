#pragma once
// The file-representation library's passive-path helpers. MakePassiveKey gives
// the text key of a passive path: its keys in decimal, top first, joined by
// "/" ("" for the top level), so two paths have the same key only when equal.
#include <string>

#include "platform/kn/KNxPassiveOccPath.h"

namespace KDWxPassiveOccPath {
inline std::wstring MakePassiveKey(const KNxPassiveOccPath& path) {
  std::wstring key;
  for (ULONG part : path.GetKeys()) {
    if (!key.empty()) key += L'/';
    key += std::to_wstring(part);
  }
  return key;
}
}  // namespace KDWxPassiveOccPath
