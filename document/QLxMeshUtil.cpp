/*
 * Turns tessellation choices and length units into the numbers and names an import needs. For a
 * document, CurrentLengthUnit reads a kind and a factor from its unit manager, and CentimetresPer
 * or ImportUnitOf interprets that pair. UnitCalculation answers fixed units from constants and
 * passes document units on to DocumentUnitToCMScale. The tessellation functions are independent of
 * this and work only on their four values.
 */
#include "document/QLxMeshUtil.h"

#include <optional>

#include "document/QLxVrnTemplateHelper.h"
#include "document/QLxVrnUtils.h"
#include "platform/kn/KNxUnitManager.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxUnitsSystem.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxMessageIds.h"

namespace QLxMeshUtil {
namespace {

// Length-unit kinds of the host's unit library (YKxUnitsSystem.h).
constexpr int kMetricKind = kYKxMetricLength;
constexpr int kMicrometreKind = kYKxMicrometreLength;
constexpr int kInchKind = kYKxInchLength;
constexpr int kFootKind = kYKxFootLength;

// The other length kinds the host lists, 3000, 3001 and 3006 to 3009, count a
// metre per unit.
bool IsOtherListedKind(int kind) { return kind == 3000 || kind == 3001 || (kind >= 3006 && kind <= 3009); }

// Factors of the metric kind, in metres; the host keeps them as exact constants.
constexpr double kMetre = 1.0;
constexpr double kCentimetre = 0.01;
constexpr double kMillimetre = 0.001;

// The kind identifies the unit except for the metric kind, where the factor tells metre,
// centimetre and millimetre apart.
struct LengthUnit {
  int kind;
  double factor;
};

// The document's current length unit; none when the document has no length unit.
std::optional<LengthUnit> CurrentLengthUnit(YKxSceneDoc* document) {
  KNxUnitManager* units = document->GetUnitManager();
  if (!units) return std::nullopt;
  // The unit system and its length unit can each be absent; both cases end in the same empty
  // result as a missing unit manager.
  const KNxUnitSystem* system = units->System().CurrentUnitSystem();
  const KNxUnit* length = system ? system->Length() : nullptr;
  if (!length) return std::nullopt;
  const KNxUnitContext context(*units);
  return LengthUnit{length->Kind(), length->Scale(context)};
}

// A metric unit with factor 0.001 gives 0.1, an inch gives 2.54. An unlisted kind gives no value
// rather than a guess, so the caller can keep its own scale.
std::optional<double> CentimetresPer(const LengthUnit& unit) {
  if (IsOtherListedKind(unit.kind)) return 100.0;
  switch (unit.kind) {
    case kMetricKind:
      if (unit.factor == kMetre) return 100.0;
      if (unit.factor == kCentimetre) return 1.0;
      if (unit.factor == kMillimetre) return 0.1;
      return 1.0;
    case kMicrometreKind: return 0.0001;
    case kInchKind: return 2.54;
    case kFootKind: return 30.48;
    default: return std::nullopt;
  }
}

ImportUnitType ImportUnitOf(const std::optional<LengthUnit>& unit) {
  // A document without a length unit counts as millimetres, so there is a name to show in that
  // case too.
  if (!unit) return eImportUnitMillimeter;
  switch (unit->kind) {
    case kMetricKind:
      if (unit->factor == kMetre) return eImportUnitMeter;
      if (unit->factor == kCentimetre) return eImportUnitCentimeter;
      if (unit->factor == kMillimetre) return eImportUnitMillimeter;
      return eImportUnitInch;
    case kMicrometreKind: return eImportUnitMicrometer;
    case kInchKind: return eImportUnitInch;
    case kFootKind: return eImportUnitFoot;
    default: return eImportUnitMillimeter;
  }
}

unsigned int UnitNameId(ImportUnitType unit) {
  switch (unit) {
    case eImportUnitInch: return QLxMessageIds::IDS_QL_UNIT_INCH;
    case eImportUnitFoot: return QLxMessageIds::IDS_QL_UNIT_FOOT;
    case eImportUnitCentimeter: return QLxMessageIds::IDS_QL_UNIT_CENTIMETER;
    case eImportUnitMeter: return QLxMessageIds::IDS_QL_UNIT_METER;
    case eImportUnitMicrometer: return QLxMessageIds::IDS_QL_UNIT_MICROMETER;
    default: return QLxMessageIds::IDS_QL_UNIT_MILLIMETER;
  }
}

}  // namespace

void GetPresetTessellationValues(Resolution resolution, double& value1, double& value2, double& value3,
                                 double& value4) {
  // The cases hold whole numbers that the divisions below bring to the final scale: the default 16
  // and 1500 become 0.00016 and 15, resolution 0 gives 0.00005 and 10, resolution 2 gives 0.0004
  // and 30.
  switch (resolution) {
    case eResolution0:
      value1 = 5;
      value2 = 1000;
      break;
    case eResolution2:
      value1 = 40;
      value2 = 3000;
      break;
    default:
      value1 = 16;
      value2 = 1500;
      break;
  }
  // The last two values do not depend on the resolution and come out as 1 and 21.5.
  value3 = 100000;
  value4 = 2150;
  value1 /= 100000;
  value2 /= 100;
  value3 /= 100000;
  value4 /= 100;
}

void ConvertCustomTessellationValues(double& value1, double& value2, double& value3, double& value4) {
  // Inside an automation call only the first and third values are scaled, and by 100 instead of
  // 100000: 0.016 from there and 16 from the dialog both become 0.00016. The values are changed in
  // place, so a second call would scale them again.
  if (ZOxUtil::GetInAPICall()) {
    value1 /= 100;
    value3 /= 100;
    return;
  }
  value1 /= 100000;
  value2 /= 100;
  value3 /= 100000;
  value4 /= 100;
}

void UnitCalculation(ImportUnitType unit, double& scale, YKxSceneDoc* document) {
  switch (unit) {
    // The one case that needs the document; the scale stays as passed in when the document gives
    // no answer.
    case eImportUnitDocument: DocumentUnitToCMScale(scale, document); break;
    case eImportUnitInch: scale = 2.54; break;
    case eImportUnitFoot: scale = 30.48; break;
    case eImportUnitCentimeter: scale = 1.0; break;
    case eImportUnitMillimeter: scale = 0.1; break;
    case eImportUnitMeter: scale = 100.0; break;
    case eImportUnitMicrometer: scale = 0.0001; break;
    default: break;  // no conversion, or not a unit
  }
}

void DocumentUnitToCMScale(double& scale, YKxSceneDoc* document) {
  if (!document) return;
  const std::optional<LengthUnit> unit = CurrentLengthUnit(document);
  if (!unit) return;
  if (const std::optional<double> centimetres = CentimetresPer(*unit)) scale = *centimetres;
}

std::wstring GetTemplateUnitName() {
  KYxPartDoc* document = QLxVrnTemplateHelper::CreatePartDoc(false);
  if (!document) return std::wstring();
  // Read before the document is released. The result is a plain enum value, so the name can be
  // loaded afterwards without touching the document.
  const ImportUnitType unit = ImportUnitOf(CurrentLengthUnit(document));
  QLxVrnUtils::ReleaseDocument();
  return QLxCommonUtils::LoadStringW(UnitNameId(unit)).str();
}

}  // namespace QLxMeshUtil
