#pragma once
// What the host knows of one occurrence of an assembly, as its assembly
// snapshot lists it: the answers of the occurrence reference made from it
// (KNxOccurrenceRef, KNxBodyOccurrenceRef) and what the snapshot reports of it
// (colour override with its two codes, visibility). A plain value.
#include <string>
#include <vector>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxFinishEntry.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"

class YKxSceneDoc;

struct KNxOccurrenceRefData {
  bool empty = false;  // the snapshot lists an empty reference here
  NHeRef<KNxComponent> root;  // the assembly whose snapshot lists it
  ULONG stateWord = 0;
  bool composite = false;
  bool sectionable = false;
  HyGeMatrix3d transform;
  KNxOccurrencePath path;
  KNxPassiveOccPath passivePath;
  NHeRef<YKxSceneDoc> leafDocument;  // its database is the leaf database
  std::wstring colorStyleName;

  bool hasColorOverride = false;
  std::wstring overrideStyleName;
  LONG overrideCode1 = 0;
  LONG overrideCode2 = 0;
  bool visible = true;

  bool bodyOccurrence = false;
  bool convertsToBody = true;  // false: a body occurrence of no body-occurrence class
  ULONG bodyNumber = 0;
  ULONG bodyStateWord = 0;
  ULONG sourceNodeId = 0;
  NHeRef<KNxBody> body;
  std::vector<KNxFinishEntry> finishes;
};
