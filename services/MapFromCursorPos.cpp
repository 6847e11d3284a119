/*
 * Converts both ways between list positions and option values, using no state beyond the
 * arguments. Where a list's positions equal the stored numbers, a range check settles the result
 * before any cast to the enum, so an out-of-range number becomes the fallback. Lists that reorder
 * or leave out values spell out their mapping instead, and both directions must then change
 * together.
 */
#include "services/MapFromCursorPos.h"

namespace MapFromCursorPos {

namespace {

// n when it lies in [low, high], else the fallback.
int within(int n, int low, int high, int fallback) { return n >= low && n <= high ? n : fallback; }

}  // namespace

GroupNameType groupNameFromCursorPos(int position) { return static_cast<GroupNameType>(within(position, 0, 1, 0)); }
int groupNameToCursorPos(GroupNameType value) { return within(value, 0, 1, 0); }

eTessellationDetailType TessellationDetailFromCursorPos(int position) {
  return static_cast<eTessellationDetailType>(within(position, 0, 1, 0));
}
int TessellationSelToCursorPos(eTessellationDetailType value) { return within(value, 0, 1, 0); }

ImportAsmAsPartType asmAsPartFromCursorPos(int position) {
  // A position of -1 therefore gives assembly, the entry at position 1, not the first entry.
  return position == 0 ? eImportAsmAsPart : eImportAsmAsAssembly;
}
int asmAsPartToCursorPos(ImportAsmAsPartType value) { return value == eImportAsmAsPart ? 0 : 1; }

CreateSurfacesAsType createSurfaceAsFromCursorPos(int position, bool restricted) {
  if (restricted) return eCreateSurfacesAs1;
  switch (position) {
    case 0: return eCreateSurfacesAs0;
    case 2: return eCreateSurfacesAs3;
    default: return eCreateSurfacesAs1;
  }
}

int createSurfaceAsToCursorPos(CreateSurfacesAsType value, bool restricted) {
  // Position 0 means choice 1 here but value 0 in the full list, so both directions need the same
  // flag.
  if (restricted) return 0;
  switch (value) {
    case eCreateSurfacesAs0: return 0;
    case eCreateSurfacesAs3: return 2;
    // Value 2 has no entry in this list and shows as position 1, which reads back as value 1.
    default: return 1;
  }
}

CreateSurfacesAsType createSurAsFromCursorPosExt(int position, bool restricted) {
  if (restricted) return position == 1 ? eCreateSurfacesAs2 : eCreateSurfacesAs1;
  return static_cast<CreateSurfacesAsType>(within(position, 0, 4, 1));
}

int createSurAsToCursorPosExt(CreateSurfacesAsType value, bool restricted) {
  if (restricted) return value == eCreateSurfacesAs2 ? 1 : 0;
  return within(value, 0, 4, 1);
}

// Value 3 lies outside the range yet still comes out as 3, through the fallback.
int resloutionToRatio(Resolution value) { return within(value, 0, 2, 3); }
Resolution resolutionFromRatio(int ratio) { return static_cast<Resolution>(within(ratio, 0, 4, 3)); }

SaveLocationType saveLocFromCursorPos(int position) {
  return static_cast<SaveLocationType>(within(position, 0, 2, 0));
}
int saveLocToCursorPos(SaveLocationType value) { return within(value, 0, 2, 0); }

ImportUnitType unitSelFromCursorPos(int position) { return static_cast<ImportUnitType>(within(position, 0, 7, 0)); }
int unitSelToCursorPos(ImportUnitType value) { return within(value, 0, 7, 0); }

ImportUnitType unitSelFromUnitForMesh(int position) {
  if (position == 0) return eImportUnitNone;
  // Adding 1 steps over document units, value 1: position 3 gives 4, centimetre. This relies on
  // the units from inch to micrometre staying consecutive.
  if (position >= 1 && position <= 6) return static_cast<ImportUnitType>(position + 1);
  return eImportUnitCentimeter;
}

int unitSelToUnitForMesh(ImportUnitType value) {
  if (value == eImportUnitNone) return 0;
  if (value >= eImportUnitInch && value <= eImportUnitMicrometer) return value - 1;
  return 3;
}

}  // namespace MapFromCursorPos
