// QLxVrnUtils: document units and the application's version text.
#include "document/QLxVrnUtils.h"

#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxUnitsSystem.h"
#include "platform/zox/ZOxProductInfo.h"

// Translates the document's length unit for the import and builds the application's version text
// from the product information. Centimetre doubles as the fallback: a null document, a failed unit
// query, an unlisted kind and a metric scale such as 0.01 all give it, so callers cannot tell
// these cases apart.
ImportUnitType QLxVrnUtils::GetUnitType(YKxSceneDoc* document) {
  YKxUnit length;
  if (!document || !document->GetUnitsSystem().GetLengthUnit(length)) return eImportUnitCentimeter;
  switch (length.kind) {
    case kYKxMetricLength:
      // Exact comparisons: the host keeps these scales as exact constants.
      if (length.scale == 1.0) return eImportUnitMeter;
      if (length.scale == 0.001) return eImportUnitMillimeter;
      return eImportUnitCentimeter;
    case kYKxMicrometreLength: return eImportUnitMicrometer;
    case kYKxInchLength: return eImportUnitInch;
    case kYKxFootLength: return eImportUnitFoot;
    default: return eImportUnitCentimeter;
  }
}

std::wstring QLxVrnUtils::GetApplicationVersion() {
  return ZOxProductInfo::GetCompanyName() + L" " + ZOxProductInfo::GetProductName() + L" " +
         ZOxProductInfo::GetCurrentReleaseYear();
}
