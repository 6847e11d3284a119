#pragma once
// Conversions between the position selected in an option dialog's list (the
// cursor position) and the value the option stores, for the list-valued
// options. Each is a pure function; a value or position that a list cannot show
// maps to that list's default.
//
// The restricted surface lists offer only choice 1 (basic list) or only the
// choices 1 and 2 (extended list). The mesh dialog's unit list has no entry for
// document units; its default is centimetre.
#include "services/QLxOptionListTypes.h"

namespace MapFromCursorPos {

// 0 -> 0, 1 -> 1, anything else -> 0.
GroupNameType groupNameFromCursorPos(int position);
int groupNameToCursorPos(GroupNameType value);
eTessellationDetailType TessellationDetailFromCursorPos(int position);
int TessellationSelToCursorPos(eTessellationDetailType value);

// The list shows "as part" first: position 0 -> 1, anything else -> 0;
// value 1 -> 0, anything else -> 1.
ImportAsmAsPartType asmAsPartFromCursorPos(int position);
int asmAsPartToCursorPos(ImportAsmAsPartType value);

// Basic list. Restricted: always 1 / position 0. Otherwise positions 0, 1, 2
// are the values 0, 1, 3; anything else is 1 (position 1).
CreateSurfacesAsType createSurfaceAsFromCursorPos(int position, bool restricted);
int createSurfaceAsToCursorPos(CreateSurfacesAsType value, bool restricted);
// Extended list. Restricted: position 1 is 2, anything else 1 (and back: 2 is
// position 1, anything else 0). Otherwise 0 to 4 map to themselves, anything
// else to 1.
CreateSurfacesAsType createSurAsFromCursorPosExt(int position, bool restricted);
int createSurAsToCursorPosExt(CreateSurfacesAsType value, bool restricted);

// 0, 1, 2 -> the same; anything else -> 3.
int resloutionToRatio(Resolution value);
// 0 to 4 -> the same; anything else -> 3.
Resolution resolutionFromRatio(int ratio);

// 0, 1, 2 -> the same; anything else -> 0.
SaveLocationType saveLocFromCursorPos(int position);
int saveLocToCursorPos(SaveLocationType value);

// 0 to 7 -> the same; anything else -> 0.
ImportUnitType unitSelFromCursorPos(int position);
int unitSelToCursorPos(ImportUnitType value);

// The mesh dialog's list: inch, foot, centimetre, millimetre, metre,
// micrometre after "none". Positions 0 to 6 -> 0, 2, 3, 4, 5, 6, 7; anything
// else -> centimetre (4). Back: 0 -> 0, 2 to 7 -> 1 to 6, anything else
// (document units included) -> 3.
ImportUnitType unitSelFromUnitForMesh(int position);
int unitSelToUnitForMesh(ImportUnitType value);

}  // namespace MapFromCursorPos
