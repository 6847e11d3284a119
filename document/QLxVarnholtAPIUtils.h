#pragma once
// Helpers over the host's automation interface (dual COM interfaces) for the
// things translators reach more easily there than through the host's own
// classes: a document's automation document and the application, body and
// occurrence counts, transient geometry (points, vectors, matrices), the
// first view's camera and home view, display, ground-plane, unit and
// building-component settings, and messages to the error manager.
//
// Every helper reports failure by an empty pointer, false or 0 and throws
// nothing, except that a failed automation-string allocation raises
// _com_error(E_OUTOFMEMORY). Each interface pointer handed out carries one
// reference that the caller's CComPtr releases.
//
// The application is cached for the process once the first document yields it
// (GetApiApp); its setting is not guarded: one translation at a time.
#include "platform/automation/AutomationInterfaces.h"
#include "platform/com/CComBSTR.h"
#include "platform/com/CComPtr.h"
#include "platform/hyge/HyGeVector3d.h"

class CString;
class YKxSceneDoc;

namespace QLxVarnholtAPIUtils {

using DocumentPtr = CComPtr<YKxAutomationDocument>;
using ApplicationPtr = CComPtr<YKxAutomationApplication>;
using TransientGeometryPtr = CComPtr<YKxAutomationTransientGeometry>;
using PointPtr = CComPtr<YKxAutomationPoint>;
using UnitVectorPtr = CComPtr<YKxAutomationUnitVector>;
using VectorPtr = CComPtr<YKxAutomationVector>;
using MatrixPtr = CComPtr<YKxAutomationMatrix>;
using PartComponentDefinitionPtr = CComPtr<YKxAutomationPartComponentDefinition>;
using AssemblyComponentDefinitionPtr = CComPtr<YKxAutomationAssemblyComponentDefinition>;
using BIMComponentPtr = CComPtr<YKxAutomationBIMComponent>;
using DisplaySettingsPtr = CComPtr<YKxAutomationDisplaySettings>;
using GroundPlaneSettingsPtr = CComPtr<YKxAutomationGroundPlaneSettings>;
using UnitsOfMeasurePtr = CComPtr<YKxAutomationUnitsOfMeasure>;
using ViewPtr = CComPtr<YKxAutomationView>;
using CameraPtr = CComPtr<YKxAutomationCamera>;

// The automation document type codes and the interface each is asked for
// (any other code: the plain document interface).
inline constexpr long kPartDocumentType = 0x3002;
inline constexpr long kAssemblyDocumentType = 0x3003;
const IID& DocumentInterfaceId(long typeCode);

// The error manager is told this source name when asked to show its messages.
inline constexpr const char* kErrorManagerSource = "Varnholt-Osrik Interop";
// Length-unit codes from this one to three after it are metric.
inline constexpr long kFirstMetricLengthUnit = 11268;
// The camera orientation the front home view is given.
inline constexpr long kFrontViewOrientation = 10759;

DocumentPtr GetApiDoc(YKxSceneDoc* document);
ApplicationPtr GetApiApp(const DocumentPtr& document);
ApplicationPtr GetApiApp(YKxSceneDoc* document);
TransientGeometryPtr GetTransientGeometry(const DocumentPtr& document);
TransientGeometryPtr GetTransientGeometry(YKxSceneDoc* document);

bool CreatePoint(PointPtr& out, const HyGePoint3d& point, const TransientGeometryPtr& geometry);
bool CreateUnitVector(UnitVectorPtr& out, const HyGeVector3d& vector, const TransientGeometryPtr& geometry);
VectorPtr ToVector(YKxSceneDoc* document, const UnitVectorPtr& vector);
UnitVectorPtr CrossProduct(const UnitVectorPtr& a, const UnitVectorPtr& b);
// A matrix whose coordinate system is origin with the axes x, y, z.
MatrixPtr CreateMatrix(YKxSceneDoc* document, const PointPtr& origin, const UnitVectorPtr& x,
                       const UnitVectorPtr& y, const UnitVectorPtr& z);
// Copies the matrix's 16 doubles, in its order, to out.
bool ExtractMatrixData(const MatrixPtr& matrix, double* out);

int BodiesCount(const PartComponentDefinitionPtr& definition);
int GetBodiesCount(YKxSceneDoc* document);
// Non-assembly occurrences at all depths.
int OccurrencesCount(const AssemblyComponentDefinitionPtr& definition);
int GetOccurrencesCount(YKxSceneDoc* document);
bool DocumentHasOccurrences(YKxSceneDoc* document);

BIMComponentPtr GetBIMComponent(YKxSceneDoc* document);
PointPtr OrbiskOrientationOrigin(const BIMComponentPtr& component);
DisplaySettingsPtr GetDisplaySettings(YKxSceneDoc* document);
GroundPlaneSettingsPtr GetGroundPlaneSettings(const DisplaySettingsPtr& settings);
bool GetOrientationVectors(const GroundPlaneSettingsPtr& settings, UnitVectorPtr& first, UnitVectorPtr& second);
UnitsOfMeasurePtr GetUnitsOfMeasure(YKxSceneDoc* document);
bool IsMetricLengthUnits(YKxSceneDoc* document);
CComBSTR GetInternalGuid(YKxSceneDoc* document);

ViewPtr GetFirstView(const DocumentPtr& document);
// A front view of the document's camera target from the camera's distance.
bool GetCameraFront(YKxSceneDoc* document, HyGePoint3d& target, HyGePoint3d& eye, HyGeVector3d& up);
bool PointCamera(const CameraPtr& camera, const PointPtr& eye, const PointPtr& target, const UnitVectorPtr& up);
// Aims the first view's camera as GetCameraFront gives and makes it the home view.
bool SetViewFrontAndHome(YKxSceneDoc* document);

void PushStringIntoErrorManager(const ApplicationPtr& application, const CString& text, bool begin, bool error,
                                bool show);

}  // namespace QLxVarnholtAPIUtils
