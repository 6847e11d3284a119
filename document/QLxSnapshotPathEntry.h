#pragma once
// An entry of the path list that derived assembly snapshots keep (a passive
// path, three values and a text of theirs); the snapshot copies and frees the
// list with itself and never reads it.
#include <string>

#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/win/WinTypes.h"

struct QLxSnapshotPathEntry {
  KNxPassiveOccPath path;
  ULONG value1 = 0;
  ULONG value2 = 0;
  ULONG value3 = 0;
  std::wstring text;
};
