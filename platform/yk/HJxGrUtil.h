#pragma once
// The host's graphics helpers. IsVisible(path, flag) answers whether the
// occurrence is shown: the occurrence visibility modifier of the active design
// view of the top document (the document of the path's first instance) for
// the path's keys, when it has one; else the last instance's own visibility.
// An empty path (or one whose last instance is gone) is not shown. The flag is
// the host's.
#include "platform/kn/KNxOccurrencePath.h"

namespace HJxGrUtil {
bool IsVisible(const KNxOccurrencePath& path, bool flag);
}  // namespace HJxGrUtil
