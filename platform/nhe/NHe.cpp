/*
 * Takes stored paths apart with ZOxPath and reads an object's segment, passing null through.
 */
#include "platform/nhe/NHe.h"

#include "platform/nhe/NHeIDed.h"
#include "platform/zox/ZOxPath.h"

namespace NHe {

bool SplitPath(const std::wstring& path, std::wstring& physicalPath, std::wstring& library,
               std::wstring& fileName) {
  ZOxPath location(path);
  std::wstring physical = location.PhysicalFilePath();
  if (physical.empty()) return false;
  std::wstring name, inside;
  // Clearing the name makes a failed split report an empty library, whatever the call left in it.
  if (!location.SplitLibraryPath(name, inside)) name.clear();
  physicalPath = physical;
  library = name;
  fileName = location.FileName();
  return true;
}

}  // namespace NHe

NHeSegment* NHe::SegmentOf(const NHeIDed* object) { return object ? object->GetSegment() : nullptr; }
