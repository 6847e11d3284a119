#pragma once
// QLxMeshUtil: the tessellation values of the import resolutions and of
// user-entered values, in the form the translators hand to the framework's
// tessellation settings; centimetres per import unit or per document length
// unit; the display name of the part template's length unit.
// Functions whose answer has no source (a missing document, a unit of no
// listed kind, no conversion asked for) leave the output as it was.
#include <string>

#include "services/QLxOptionListTypes.h"

class YKxSceneDoc;

namespace QLxMeshUtil {

// The four preset values of `resolution`; a resolution other than 0 and 2
// gives those of 1.
void GetPresetTessellationValues(Resolution resolution, double& value1, double& value2, double& value3,
                                 double& value4);
// Scales user-entered values in place; values entered through the host's
// automation interface are on another scale than those of the dialog.
void ConvertCustomTessellationValues(double& value1, double& value2, double& value3, double& value4);
// Centimetres per `unit`; document units ask the document.
void UnitCalculation(ImportUnitType unit, double& scale, YKxSceneDoc* document);
// Centimetres per length unit of the document.
void DocumentUnitToCMScale(double& scale, YKxSceneDoc* document);
// The localised name of the length unit of a new part document from the
// template (made and released again); empty when none can be made.
std::wstring GetTemplateUnitName();

}  // namespace QLxMeshUtil
