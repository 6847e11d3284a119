#pragma once
// The values that the list-valued options store (32-bit enums). Any 32-bit
// value converts to one of them; the mappings of MapFromCursorPos say what a
// dialog makes of values outside the lists. Where only the number of a choice
// is fixed, the enumerator is named by it.
#include <cstdint>

// Option 26 "GroupNameIndex".
enum GroupNameType : std::int32_t {
  eGroupName0 = 0,
  eGroupName1 = 1,
};

// Option 66 "TessellationDetailIndex".
enum eTessellationDetailType : std::int32_t {
  eTessellationDetail0 = 0,
  eTessellationDetail1 = 1,
};

// Whether an assembly is imported as one part (1) or as an assembly (0).
enum ImportAsmAsPartType : std::int32_t {
  eImportAsmAsAssembly = 0,
  eImportAsmAsPart = 1,
};

// Option 24 "CreateSurfIndex": 0 to 4 in the dialogs' lists; the options
// manager accepts 5 as well.
enum CreateSurfacesAsType : std::int32_t {
  eCreateSurfacesAs0 = 0,
  eCreateSurfacesAs1 = 1,
  eCreateSurfacesAs2 = 2,
  eCreateSurfacesAs3 = 3,
  eCreateSurfacesAs4 = 4,
  eCreateSurfacesAs5 = 5,
};

// Tessellation resolution.
enum Resolution : std::int32_t {
  eResolution0 = 0,
  eResolution1 = 1,
  eResolution2 = 2,
  eResolution3 = 3,
  eResolution4 = 4,
};

// Option 1 "SaveLocationIndex": where imported components are saved.
enum SaveLocationType : std::int32_t {
  eSaveInProjectWorkspace = 0,
  eSaveInUserFolder = 1,
  eSaveBesideSource = 2,
};

// Option 31 "ImportUnit": the unit that imported lengths are taken in.
enum ImportUnitType : std::int32_t {
  eImportUnitNone = 0,  // no unit conversion
  eImportUnitDocument = 1,
  eImportUnitInch = 2,
  eImportUnitFoot = 3,
  eImportUnitCentimeter = 4,
  eImportUnitMillimeter = 5,
  eImportUnitMeter = 6,
  eImportUnitMicrometer = 7,
};
