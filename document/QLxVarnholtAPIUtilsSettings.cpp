// Settings reached through the part or the assembly document interface:
// building component, display and ground-plane settings, units of measure.
#include "document/QLxVarnholtAPIUtils.h"

namespace QLxVarnholtAPIUtils {

namespace {

// Asks the part document interface when the document has it, else the
// assembly document interface; `get` reads the wanted object from either.
template <class Result, class Get>
CComPtr<Result> FromPartOrAssembly(YKxSceneDoc* document, Get get) {
  // The callable is instantiated for both raw interface pointers, so it must compile for a part
  // and for an assembly. Any other kind of document gives an empty result.
  DocumentPtr api = GetApiDoc(document);
  if (!api) return {};
  CComPtr<Result> result;
  CComPtr<YKxAutomationPartDocument> part;
  if (SUCCEEDED(api.QueryInterface(&part)) && part) {
    // Once the document has proved to be a part its answer is final: a failed read does not fall
    // through to the assembly interface.
    if (FAILED(get(part.p, result))) return {};
    return result;
  }
  CComPtr<YKxAutomationAssemblyDocument> assembly;
  if (FAILED(api.QueryInterface(&assembly)) || !assembly || FAILED(get(assembly.p, result))) return {};
  return result;
}

// One of two overloads, for parts and assemblies, that let the generic callable in GetBIMComponent
// pick the right definition getter by pointer type. A call that succeeds without giving a
// definition is turned into E_FAIL, so the caller never treats it as a result.
HRESULT BuildingComponentOf(YKxAutomationPartDocument* part, CComPtr<YKxAutomationBIMComponent>& component) {
  PartComponentDefinitionPtr definition;
  if (HRESULT hr = part->get_PartComponentDefinition(&definition); FAILED(hr) || !definition) return E_FAIL;
  return definition->get_BIMComponent(&component);
}

HRESULT BuildingComponentOf(YKxAutomationAssemblyDocument* assembly, CComPtr<YKxAutomationBIMComponent>& component) {
  AssemblyComponentDefinitionPtr definition;
  if (HRESULT hr = assembly->get_AssemblyComponentDefinition(&definition); FAILED(hr) || !definition) return E_FAIL;
  return definition->get_BIMComponent(&component);
}

}  // namespace

BIMComponentPtr GetBIMComponent(YKxSceneDoc* document) {
  // The part and assembly interfaces reach the component through differently named definition
  // getters, so the work is passed to the overloads above.
  return FromPartOrAssembly<YKxAutomationBIMComponent>(
      document, [](auto* kind, BIMComponentPtr& component) { return BuildingComponentOf(kind, component); });
}

// An empty result covers a missing component, a component without an orientation and a failed read
// alike.
PointPtr OrbiskOrientationOrigin(const BIMComponentPtr& component) {
  if (!component) return {};
  CComPtr<YKxAutomationOrientation> orientation;
  if (FAILED(component->get_Orientation(&orientation)) || !orientation) return {};
  PointPtr origin;
  if (FAILED(orientation->get_Origin(&origin))) return {};
  return origin;
}

DisplaySettingsPtr GetDisplaySettings(YKxSceneDoc* document) {
  // Both interfaces offer this getter under the same name, so one generic callable serves them
  // without overloads.
  return FromPartOrAssembly<YKxAutomationDisplaySettings>(
      document, [](auto* kind, DisplaySettingsPtr& settings) { return kind->get_DisplaySettings(&settings); });
}

GroundPlaneSettingsPtr GetGroundPlaneSettings(const DisplaySettingsPtr& settings) {
  if (!settings) return {};
  GroundPlaneSettingsPtr ground;
  if (FAILED(settings->get_GroundPlaneSettings(&ground))) return {};
  return ground;
}

// Both outputs are emptied before reading, so no earlier vector survives. If only the second read
// fails, the first is already filled, so callers must go by the return value and not by the
// pointers. Without settings neither output is touched.
bool GetOrientationVectors(const GroundPlaneSettingsPtr& settings, UnitVectorPtr& first, UnitVectorPtr& second) {
  if (!settings) return false;
  first.Release();
  second.Release();
  if (FAILED(settings->get_FirstOrientation(&first))) return false;
  if (FAILED(settings->get_SecondOrientation(&second))) return false;
  return first && second;
}

UnitsOfMeasurePtr GetUnitsOfMeasure(YKxSceneDoc* document) {
  return FromPartOrAssembly<YKxAutomationUnitsOfMeasure>(
      document, [](auto* kind, UnitsOfMeasurePtr& units) { return kind->get_UnitsOfMeasure(&units); });
}

// The range is inclusive: 11268 to 11271 are metric, 11267 and 11272 are not. Unreadable units
// also give false, so false alone does not prove a non-metric document.
bool IsMetricLengthUnits(YKxSceneDoc* document) {
  UnitsOfMeasurePtr units = GetUnitsOfMeasure(document);
  LONG code = 0;
  if (!units || FAILED(units->get_LengthUnits(&code))) return false;
  return code >= kFirstMetricLengthUnit && code <= kFirstMetricLengthUnit + 3;
}

}  // namespace QLxVarnholtAPIUtils
