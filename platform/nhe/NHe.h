#pragma once
// Free functions of the object store.
#include <string>

class NHeIDed;
class NHeSegment;

namespace NHe {

// Splits a stored location (ZOxPath) into the physical path of its file, the
// host library it lies in (empty for a plain physical path) and the file's name.
// False, leaving the outputs alone, for an empty path or a library location
// whose library is not mapped.
bool SplitPath(const std::wstring& path, std::wstring& physicalPath, std::wstring& library,
               std::wstring& fileName);

// The segment that holds the object (null for null).
NHeSegment* SegmentOf(const NHeIDed* object);

}  // namespace NHe
