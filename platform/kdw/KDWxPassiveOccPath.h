#pragma once
// The file-representation library's passive-path helpers. MakePassiveKey gives
// the text key of a passive path: its keys in decimal, top first, joined by
// "/" ("" for the top level), so two paths have the same key only when equal.
#include <string>

#include "platform/kn/KNxPassiveOccPath.h"

namespace KDWxPassiveOccPath {
inline std::wstring MakePassiveKey(const KNxPassiveOccPath& path) {
  std::wstring key;
  key.reserve(path.GetKeys().size() * 11);
  for (ULONG part : path.GetKeys()) {
    if (!key.empty()) key += L'/';
    wchar_t digits[10];
    int count = 0;
    do {
      digits[count++] = static_cast<wchar_t>(L'0' + part % 10);
      part /= 10;
    } while (part != 0);
    while (count > 0) key += digits[--count];
  }
  return key;
}
}  // namespace KDWxPassiveOccPath
