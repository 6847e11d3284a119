#pragma once
// What a document's automation side shows beyond its type and references: the
// bodies of a part, the occurrence tree of an assembly, units, the internal
// name, the building component's origin and the ground plane's orientation.
// A plain value that a test sets (standin::SetAutomationDocumentModel); the
// objects handed out keep a shared copy of the one in force when made.
#include <string>
#include <vector>

#include "platform/com/ComTypes.h"
#include "platform/hyge/HyGeVector3d.h"

struct AutomationOccurrenceModel {
  LONG definitionType = 0x3002;
  // Whether its definition answers the assembly-definition interface.
  bool assemblyDefinition = true;
  std::vector<AutomationOccurrenceModel> children;
};

struct AutomationDocumentModel {
  LONG surfaceBodies = 0;
  // The body count of each work surface, in order.
  std::vector<LONG> workSurfaceBodies;
  std::vector<AutomationOccurrenceModel> occurrences;
  LONG lengthUnits = 11269;
  std::wstring internalName;
  HyGePoint3d buildingOrigin;
  HyGeVector3d groundPlaneFirst{1.0, 0.0, 0.0};
  HyGeVector3d groundPlaneSecond{0.0, 1.0, 0.0};
};
