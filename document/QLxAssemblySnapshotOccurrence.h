#pragma once
// One occurrence of an assembly snapshot (QLxAssemblySnapshot::GetOccurrences):
// its documents, transform, state flags, ids, names and keys, colour
// information and paths. Copied, assigned and destroyed memberwise. The
// occurrence reference's object belongs to the snapshots holding the record:
// once the last of them lets it go, the reference here shows no target.
// Two flags and the 64-bit value are never set by the snapshot; derived
// snapshots may use them.
#include <cstdint>
#include <string>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/kn/KNxOccurrenceRef.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxSceneDoc.h"

struct QLxAssemblySnapshotOccurrence {
  YKxSceneDoc* leafDocument = nullptr;
  YKxSceneDoc* overrideDocument = nullptr;
  HyGeMatrix3d transform;
  bool surfaceBody = false;
  bool derivedFlag1 = false;
  bool visible = false;
  bool derivedFlag2 = false;
  bool hasColorOverride = false;
  bool stateBit11 = false;
  bool adaptive = false;
  bool suppressed = false;
  bool unresolved = false;
  bool sectionable = false;
  bool composite = false;
  bool stateBit1 = false;
  bool stateBit2 = false;
  bool isVirtual = false;
  bool orphaned = false;
  bool affectedByOverride = false;
  bool weldOccurrence = false;
  bool bodyOccurrence = false;
  bool multiBodySurface = false;
  bool hasFinishColor = false;
  ULONG componentNodeId = 0;
  ULONG bodyNumber = 0;
  ULONG localBodyId = 0;
  ULONG multiBodyNodeId = 0;
  std::wstring designViewName;
  std::wstring positionalRepName;
  std::wstring cachedComponentName;
  std::wstring name;
  std::wstring displayKey;
  std::wstring passiveName;
  std::wstring fullName;
  std::wstring surfaceFeatureName;
  std::wstring colorStyleName;
  LONG colorOverrideCode1 = 2;
  LONG colorOverrideCode2 = 0;
  std::wstring finishColorName;
  ULONG finishColorValue = 0;
  std::int64_t derivedValue = 0;
  NHeRef<KNxOccurrenceRef> occurrenceRef;
  KNxOccurrencePath occurrencePath;
  KNxPassiveOccPath passivePath;
  KNxPassiveOccPath overridePassivePath;
};
