/*
 * Resolves library paths for display, taking an empty PhysicalFilePath as unresolved and returning
 * the input.
 */
#include "platform/zox/ZOxPath.h"

std::wstring ZOxPath::FriendlyFilePath(const std::wstring& path) {
  ZOxPath classified(path);
  if (classified.IsKindOf(kZOxPhysicalPath)) return path;
  std::wstring physical = classified.PhysicalFilePath();
  return physical.empty() ? path : physical;
}
