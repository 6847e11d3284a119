// Component definitions of the stand-in automation side and what they lead
// to: surface bodies, work surfaces, occurrences, the building component,
// display and ground-plane settings, units of measure. Each reads the shared
// document model it was made from.
#include "platform/automation/AutomationCalls.h"
#include "platform/automation/AutomationObjects.h"
#include "platform/standin/FailurePoint.h"

using automation_detail::Call;
using automation_detail::HandOut;

namespace {

// These names must stay equal to the strings the members below pass to Call. The building
// component has one name for both definition kinds, since the shared base class implements it.
const standin::detail::FailurePoint g_definitionFails{
    "ComponentDefinition::get_BIMComponent",
    "PartComponentDefinition::get_SurfaceBodies",
    "PartComponentDefinition::get_WorkSurfaces",
    "SurfaceBodies::get_Count",
    "WorkSurfaces::get_Count",
    "WorkSurfaces::get_Item",
    "WorkSurface::get_SurfaceBodies",
    "AssemblyComponentDefinition::get_Occurrences",
    "AssemblyComponentDefinition::QueryInterface",
    "Occurrences::get_Count",
    "Occurrences::get_Item",
    "Occurrence::get_DefinitionDocumentType",
    "Occurrence::get_Definition",
    "BIMComponent::get_Orientation",
    "Orientation::get_Origin",
    "DisplaySettings::get_GroundPlaneSettings",
    "GroundPlaneSettings::get_FirstOrientation",
    "GroundPlaneSettings::get_SecondOrientation",
    "UnitsOfMeasure::get_LengthUnits"};

// Common body of the getters that hand out an object. The new object comes from a callable, not as
// a ready pointer, because it must be made only after Call succeeds; one made earlier would leak
// on the failure path. The out pointer is null after every failure past the null check.
template <class I, class T>
HRESULT Get(const char* call, I** out, const std::string& values, T make) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (HRESULT hr = Call(call, values); FAILED(hr)) return hr;
  return HandOut(make(), out);
}

// Also serves getters of plain codes, such as the document type and the length unit. Unlike Get,
// it leaves the out value untouched on failure, so callers must test the result before reading it.
HRESULT Count(const char* call, LONG value, LONG* count) {
  if (!count) return E_POINTER;
  if (HRESULT hr = Call(call); FAILED(hr)) return hr;
  *count = value;
  return S_OK;
}

// Holds a copied number, so a later change to the model does not reach a collection already handed
// out.
class SurfaceBodiesObject : public AutomationObject<YKxAutomationSurfaceBodies> {
 public:
  explicit SurfaceBodiesObject(LONG count) : m_count(count) {}
  HRESULT get_Count(LONG* count) override { return Count("SurfaceBodies::get_Count", m_count, count); }

 private:
  LONG m_count;
};

// The body count is fixed when the surface is fetched from its collection, and is passed on by
// value.
class WorkSurfaceObject : public AutomationObject<YKxAutomationWorkSurface> {
 public:
  explicit WorkSurfaceObject(LONG bodies) : m_bodies(bodies) {}
  HRESULT get_SurfaceBodies(YKxAutomationSurfaceBodies** bodies) override {
    return Get("WorkSurface::get_SurfaceBodies", bodies, {}, [&] { return new SurfaceBodiesObject(m_bodies); });
  }

 private:
  LONG m_bodies;
};

// Keeps the model itself rather than a copy of the list, so Count and Item follow the list as it
// stands at each call.
class WorkSurfacesObject : public AutomationObject<YKxAutomationWorkSurfaces> {
 public:
  explicit WorkSurfacesObject(AutomationModelRef model) : m_model(std::move(model)) {}
  HRESULT get_Count(LONG* count) override {
    return Count("WorkSurfaces::get_Count", static_cast<LONG>(m_model->workSurfaceBodies.size()), count);
  }
  HRESULT get_Item(VARIANT index, YKxAutomationWorkSurface** surface) override {
    if (!surface) return E_POINTER;
    *surface = nullptr;
    // The type test comes before Call, so an index of another variant type is refused without a
    // journal line, whereas a VT_I4 out of range is journalled first.
    if (index.vt != VT_I4) return DISP_E_TYPEMISMATCH;
    if (HRESULT hr = Call("WorkSurfaces::get_Item", std::to_string(index.lVal)); FAILED(hr)) return hr;
    // Indexes are 1-based. With body counts {3, 0}, index 1 gives a surface with 3 bodies, index 2
    // one with none, and 0 or 3 gives DISP_E_BADINDEX.
    if (index.lVal < 1 || index.lVal > static_cast<LONG>(m_model->workSurfaceBodies.size())) return DISP_E_BADINDEX;
    return HandOut(new WorkSurfaceObject(m_model->workSurfaceBodies[static_cast<std::size_t>(index.lVal - 1)]),
                   surface);
  }

 private:
  AutomationModelRef m_model;
};

// The origin is held by value, and each request makes a new point from it.
class OrientationObject : public AutomationObject<YKxAutomationOrientation> {
 public:
  explicit OrientationObject(const HyGePoint3d& origin) : m_origin(origin) {}
  HRESULT get_Origin(YKxAutomationPoint** origin) override {
    return Get("Orientation::get_Origin", origin, {}, [&] { return NewAutomationPoint(m_origin); });
  }

 private:
  HyGePoint3d m_origin;
};

// Carries the building origin, copied from the model when the definition was asked for this
// component, on to the orientation. A changed origin is seen only by asking the definition again.
class BIMComponentObject : public AutomationObject<YKxAutomationBIMComponent> {
 public:
  explicit BIMComponentObject(const HyGePoint3d& origin) : m_origin(origin) {}
  HRESULT get_Orientation(YKxAutomationOrientation** orientation) override {
    return Get("BIMComponent::get_Orientation", orientation, {}, [&] { return new OrientationObject(m_origin); });
  }

 private:
  HyGePoint3d m_origin;
};

template <class I>
class DefinitionObject : public AutomationObject<I> {
 public:
  explicit DefinitionObject(AutomationModelRef model) : m_model(std::move(model)) {}
  HRESULT get_BIMComponent(YKxAutomationBIMComponent** component) override {
    return Get("ComponentDefinition::get_BIMComponent", component, {},
               [&] { return new BIMComponentObject(m_model->buildingOrigin); });
  }

 protected:
  AutomationModelRef m_model;
};

// The surface body count is read from the model at the time of the call and then frozen in the
// collection, while the work surface collection gets the model and goes on reading it.
class PartDefinitionObject : public DefinitionObject<YKxAutomationPartComponentDefinition> {
 public:
  using DefinitionObject::DefinitionObject;
  HRESULT get_SurfaceBodies(YKxAutomationSurfaceBodies** bodies) override {
    return Get("PartComponentDefinition::get_SurfaceBodies", bodies, {},
               [&] { return new SurfaceBodiesObject(m_model->surfaceBodies); });
  }
  HRESULT get_WorkSurfaces(YKxAutomationWorkSurfaces** surfaces) override {
    return Get("PartComponentDefinition::get_WorkSurfaces", surfaces, {},
               [&] { return new WorkSurfacesObject(m_model); });
  }
};

using Occurrences = std::vector<AutomationOccurrenceModel>;

// Definition of an assembly at any depth: the occurrence list is passed in separately because a
// nested assembly shows its occurrence's children, while the model stays that of the whole
// document.
class AssemblyDefinitionObject : public DefinitionObject<YKxAutomationAssemblyComponentDefinition> {
 public:
  AssemblyDefinitionObject(AutomationModelRef model, const Occurrences* occurrences, bool answersAssembly)
      : DefinitionObject(std::move(model)), m_occurrences(occurrences), m_answersAssembly(answersAssembly) {}
  HRESULT QueryInterface(REFIID riid, void** object) override {
    // Call stands first in the inner test, so the query is journalled even when m_answersAssembly
    // is false and the answer would be E_NOINTERFACE anyway. Other interfaces go straight to the
    // base class.
    if (object && riid == uuidof<YKxAutomationAssemblyComponentDefinition>() &&
        (FAILED(Call("AssemblyComponentDefinition::QueryInterface")) || !m_answersAssembly)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    return DefinitionObject::QueryInterface(riid, object);
  }
  HRESULT get_Occurrences(YKxAutomationOccurrences** occurrences) override;

 private:
  // Not owned: the vector must outlive this object and the collections and occurrences reached
  // through it.
  const Occurrences* m_occurrences;
  // False makes an object that is handed out as a component definition but refuses a query for the
  // assembly interface.
  bool m_answersAssembly;
};

// Points at an element inside the occurrence vector, so growing or reordering that vector while
// such an object is held would leave the pointer dangling or on another element.
class OccurrenceObject : public AutomationObject<YKxAutomationOccurrence> {
 public:
  OccurrenceObject(AutomationModelRef model, const AutomationOccurrenceModel* occurrence)
      : m_model(std::move(model)), m_occurrence(occurrence) {}
  HRESULT get_DefinitionDocumentType(LONG* type) override {
    return Count("Occurrence::get_DefinitionDocumentType", m_occurrence->definitionType, type);
  }
  HRESULT get_Definition(YKxAutomationComponentDefinition** definition) override {
    // The return type is spelled out because the two branches return different classes, which a
    // lambda could not deduce.
    return Get("Occurrence::get_Definition", definition, {}, [&]() -> YKxAutomationComponentDefinition* {
      // Every type code but the assembly's gives a part definition, a drawing's included. It reads
      // the document's own model, so all part occurrences report the same body counts.
      if (m_occurrence->definitionType != kYKxAutomationAssemblyDocument) return new PartDefinitionObject(m_model);
      // Goes one level down: the new definition lists this occurrence's children, and an empty
      // list ends the descent with a count of 0.
      return new AssemblyDefinitionObject(m_model, &m_occurrence->children, m_occurrence->assemblyDefinition);
    });
  }

 private:
  AutomationModelRef m_model;
  const AutomationOccurrenceModel* m_occurrence;
};

// Size and elements are read from the vector at each call, through a pointer that does not own it.
class OccurrencesObject : public AutomationObject<YKxAutomationOccurrences> {
 public:
  OccurrencesObject(AutomationModelRef model, const Occurrences* occurrences)
      : m_model(std::move(model)), m_occurrences(occurrences) {}
  HRESULT get_Count(LONG* count) override {
    return Count("Occurrences::get_Count", static_cast<LONG>(m_occurrences->size()), count);
  }
  HRESULT get_Item(LONG index, YKxAutomationOccurrence** occurrence) override {
    if (!occurrence) return E_POINTER;
    *occurrence = nullptr;
    if (HRESULT hr = Call("Occurrences::get_Item", std::to_string(index)); FAILED(hr)) return hr;
    // The range test follows Call, so a bad index is journalled too. With three occurrences, 1 to
    // 3 map to elements 0 to 2, and 0 or 4 gives DISP_E_BADINDEX.
    if (index < 1 || index > static_cast<LONG>(m_occurrences->size())) return DISP_E_BADINDEX;
    return HandOut(new OccurrenceObject(m_model, &(*m_occurrences)[static_cast<std::size_t>(index - 1)]),
                   occurrence);
  }

 private:
  AutomationModelRef m_model;
  const Occurrences* m_occurrences;
};

// Defined outside its class because it creates an OccurrencesObject, which must be complete here,
// while OccurrenceObject in turn needs the assembly definition class to be complete.
HRESULT AssemblyDefinitionObject::get_Occurrences(YKxAutomationOccurrences** occurrences) {
  return Get("AssemblyComponentDefinition::get_Occurrences", occurrences, {},
             [&] { return new OccurrencesObject(m_model, m_occurrences); });
}

// Each direction is read from the model when asked for and goes out as a new unit vector object.
class GroundPlaneSettingsObject : public AutomationObject<YKxAutomationGroundPlaneSettings> {
 public:
  explicit GroundPlaneSettingsObject(AutomationModelRef model) : m_model(std::move(model)) {}
  HRESULT get_FirstOrientation(YKxAutomationUnitVector** vector) override {
    return Get("GroundPlaneSettings::get_FirstOrientation", vector, {},
               [&] { return NewAutomationUnitVector(m_model->groundPlaneFirst); });
  }
  HRESULT get_SecondOrientation(YKxAutomationUnitVector** vector) override {
    return Get("GroundPlaneSettings::get_SecondOrientation", vector, {},
               [&] { return NewAutomationUnitVector(m_model->groundPlaneSecond); });
  }

 private:
  AutomationModelRef m_model;
};

class DisplaySettingsObject : public AutomationObject<YKxAutomationDisplaySettings> {
 public:
  explicit DisplaySettingsObject(AutomationModelRef model) : m_model(std::move(model)) {}
  HRESULT get_GroundPlaneSettings(YKxAutomationGroundPlaneSettings** settings) override {
    return Get("DisplaySettings::get_GroundPlaneSettings", settings, {},
               [&] { return new GroundPlaneSettingsObject(m_model); });
  }

 private:
  AutomationModelRef m_model;
};

// The unit code passes from the model to the caller unchanged, with no check of its value.
class UnitsOfMeasureObject : public AutomationObject<YKxAutomationUnitsOfMeasure> {
 public:
  explicit UnitsOfMeasureObject(AutomationModelRef model) : m_model(std::move(model)) {}
  HRESULT get_LengthUnits(LONG* code) override {
    return Count("UnitsOfMeasure::get_LengthUnits", m_model->lengthUnits, code);
  }

 private:
  AutomationModelRef m_model;
};

}  // namespace

// The caller receives the new object's single reference. Making it here leaves no journal line;
// only later calls on its members do.
YKxAutomationPartComponentDefinition* NewAutomationPartDefinition(AutomationModelRef model) {
  return new PartDefinitionObject(std::move(model));
}
// The list is borrowed, so the caller must keep it alive as long as the definition or anything
// reached from it is in use.
YKxAutomationAssemblyComponentDefinition* NewAutomationAssemblyDefinition(AutomationModelRef model,
                                                                          const Occurrences* occurrences) {
  // A definition made here does not refuse the assembly interface by itself; a query for it fails
  // only when a test makes the call fail.
  return new AssemblyDefinitionObject(std::move(model), occurrences, true);
}
YKxAutomationDisplaySettings* NewAutomationDisplaySettings(AutomationModelRef model) {
  return new DisplaySettingsObject(std::move(model));
}
YKxAutomationUnitsOfMeasure* NewAutomationUnitsOfMeasure(AutomationModelRef model) {
  return new UnitsOfMeasureObject(std::move(model));
}
