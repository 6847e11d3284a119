/*
 * Declares the abstract interfaces and ties each to its interface id and base through a
 * ComInterface specialisation, which uuidof-style lookups depend on. Callers move along them by
 * getters: from a document to its component definition and on to bodies or occurrences, or from
 * the application to the geometry maker whose points and vectors feed matrices and cameras. The
 * order of the virtual functions fixes the vtable layout, so inserting or reordering members
 * breaks callers built against the old order.
 */
#pragma once
// The host's automation objects beyond the document (AutomationDocument.h):
// dual interfaces, called here through their vtables. Each getter hands out a
// new reference the caller releases; every member answers S_OK or a failure
// code (E_FAIL when a test made it fail, E_POINTER for a null output).
//  - Application (one process-wide object): transient geometry, error manager.
//  - Part and assembly documents (and two further kinds, by type code):
//    component definition, display settings, units of measure.
//  - Component definitions: surface bodies and work surfaces (parts),
//    occurrences (assemblies), the building component.
//  - Transient geometry: points, unit vectors, vectors, matrices (16 doubles,
//    row by row, read as a VT_R8 safe array).
//  - Views, camera, error manager.
#include "platform/automation/AutomationDocument.h"
#include "platform/com/SafeArray.h"

struct YKxAutomationPoint;
struct YKxAutomationUnitVector;
struct YKxAutomationVector;
struct YKxAutomationMatrix;

// Id has to be a string literal, since ## glues the _guid suffix onto it to form a user-defined
// literal evaluated at compile time. The closing semicolon is left to the place of use. Each use
// specialises ComInterface, so it stands at the same scope, right after its interface.
#define QLX_AUTOMATION_INTERFACE(Name, BaseName, Id) \
  template <>                                        \
  struct ComInterface<Name> {                        \
    static constexpr IID iid = Id##_guid;            \
    using Base = BaseName;                           \
  }

// The common base lets code read a point, vector or unit vector through one pointer type, as
// Matrix::SetCoordinateSystem and the camera's journaling do.
struct YKxAutomationCoordinates : IDispatch {
  virtual HRESULT get_X(double* value) = 0;
  virtual HRESULT get_Y(double* value) = 0;
  virtual HRESULT get_Z(double* value) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationCoordinates, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1001");

// Adds no members, but the separate type stops a vector from being passed where a point is
// expected, and the separate id tells the two apart at run time.
struct YKxAutomationPoint : YKxAutomationCoordinates {};
QLX_AUTOMATION_INTERFACE(YKxAutomationPoint, YKxAutomationCoordinates, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1002");

struct YKxAutomationVector : YKxAutomationCoordinates {};
QLX_AUTOMATION_INTERFACE(YKxAutomationVector, YKxAutomationCoordinates, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1003");

// A plain vector does not convert to this type, so camera up vectors and cross products require a
// unit vector at compile time.
struct YKxAutomationUnitVector : YKxAutomationCoordinates {
  // The result is this vector crossed with other, in that order, and is a new object; neither
  // operand changes.
  virtual HRESULT CrossProduct(YKxAutomationUnitVector* other, YKxAutomationUnitVector** result) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationUnitVector, YKxAutomationCoordinates, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1004");

// In the array from GetMatrixData the translation sits at zero-based positions 3, 7 and 11, not at
// 12 to 14 as in a column-by-column layout.
struct YKxAutomationMatrix : IDispatch {
  // Columns x, y, z and origin of the upper 3x4 block; the last row 0 0 0 1.
  virtual HRESULT SetCoordinateSystem(YKxAutomationPoint* origin, YKxAutomationVector* x, YKxAutomationVector* y,
                                      YKxAutomationVector* z) = 0;
  // A new VT_R8 array of the 16 cells, row by row; the caller destroys it.
  virtual HRESULT GetMatrixData(SAFEARRAY** cells) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationMatrix, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1005");

// Callers need this maker to obtain arguments for the matrix and camera setters, which take
// interface pointers and not bare doubles.
struct YKxAutomationTransientGeometry : IDispatch {
  virtual HRESULT CreatePoint(double x, double y, double z, YKxAutomationPoint** point) = 0;
  virtual HRESULT CreateUnitVector(double x, double y, double z, YKxAutomationUnitVector** vector) = 0;
  virtual HRESULT CreateVector(double x, double y, double z, YKxAutomationVector** vector) = 0;
  virtual HRESULT CreateMatrix(YKxAutomationMatrix** matrix) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationTransientGeometry, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1006");

struct YKxAutomationErrorManager : IDispatch {
  virtual HRESULT StartMessageSection() = 0;
  virtual HRESULT AddMessage(BSTR text, VARIANT isError, VARIANT context) = 0;
  // VARIANT_TRUE is -1, not 1, so compare shown with VARIANT_FALSE rather than with 1 or true.
  virtual HRESULT Show(BSTR source, VARIANT_BOOL modal, VARIANT_BOOL append, VARIANT_BOOL* shown) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationErrorManager, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1007");

// A document's get_Application gives a plain IDispatch, so callers query that pointer for this
// interface before using the getters below.
struct YKxAutomationApplication : IDispatch {
  virtual HRESULT get_TransientGeometry(YKxAutomationTransientGeometry** geometry) = 0;
  virtual HRESULT get_ErrorManager(YKxAutomationErrorManager** manager) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationApplication, IDispatch, "70109AA0-63C1-11D2-B78B-0060B0EC020B");

// The interface has setters but no getters, so a caller cannot read back what it set.
struct YKxAutomationCamera : IDispatch {
  virtual HRESULT put_Eye(YKxAutomationPoint* eye) = 0;
  virtual HRESULT put_Target(YKxAutomationPoint* target) = 0;
  virtual HRESULT put_UpVector(YKxAutomationUnitVector* up) = 0;
  virtual HRESULT put_ViewOrientationType(LONG orientation) = 0;
  virtual HRESULT ApplyWithoutTransition() = 0;
  virtual HRESULT Apply() = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationCamera, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1008");

struct YKxAutomationView : IDispatch {
  virtual HRESULT Activate() = 0;
  virtual HRESULT get_Camera(YKxAutomationCamera** camera) = 0;
  virtual HRESULT Update() = 0;
  virtual HRESULT SetCurrentAsHome(VARIANT_BOOL fitToView) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationView, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1009");

// Valid indexes run from 1 to get_Count inclusive; a loop starting at 0 asks for a view that does
// not exist.
struct YKxAutomationViews : IDispatch {
  virtual HRESULT get_Count(LONG* count) = 0;
  // 1-based.
  virtual HRESULT get_Item(LONG index, YKxAutomationView** view) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationViews, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A100A");

// Reached from a component definition through get_BIMComponent and get_Orientation. Each step
// gives its own reference, so the intermediate objects have to be released as well as the point.
struct YKxAutomationOrientation : IDispatch {
  virtual HRESULT get_Origin(YKxAutomationPoint** origin) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationOrientation, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A100B");

struct YKxAutomationBIMComponent : IDispatch {
  virtual HRESULT get_Orientation(YKxAutomationOrientation** orientation) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationBIMComponent, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A100C");

// Two directions that span the plane; their cross product gives its normal. The model's defaults
// (1,0,0) and (0,1,0) give (0,0,1).
struct YKxAutomationGroundPlaneSettings : IDispatch {
  virtual HRESULT get_FirstOrientation(YKxAutomationUnitVector** vector) = 0;
  virtual HRESULT get_SecondOrientation(YKxAutomationUnitVector** vector) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationGroundPlaneSettings, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A100D");

struct YKxAutomationDisplaySettings : IDispatch {
  virtual HRESULT get_GroundPlaneSettings(YKxAutomationGroundPlaneSettings** settings) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationDisplaySettings, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A100E");

// Hands out a code and no conversion factor, so turning the code into a length scale is the
// caller's work.
struct YKxAutomationUnitsOfMeasure : IDispatch {
  virtual HRESULT get_LengthUnits(LONG* code) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationUnitsOfMeasure, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A100F");

// Serves both a part's own bodies and those of one work surface, so the getter it came from
// decides what is being counted.
struct YKxAutomationSurfaceBodies : IDispatch {
  virtual HRESULT get_Count(LONG* count) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationSurfaceBodies, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1010");

struct YKxAutomationWorkSurface : IDispatch {
  virtual HRESULT get_SurfaceBodies(YKxAutomationSurfaceBodies** bodies) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationWorkSurface, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1011");

// Unlike views and occurrences, the index travels in a VARIANT, so the caller has to set its vt as
// well as the number.
struct YKxAutomationWorkSurfaces : IDispatch {
  virtual HRESULT get_Count(LONG* count) = 0;
  // A 1-based VT_I4 index.
  virtual HRESULT get_Item(VARIANT index, YKxAutomationWorkSurface** surface) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationWorkSurfaces, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1012");

// The part common to both kinds of definition. An occurrence returns its definition as this type,
// and the caller must query for the part or assembly interface to go further.
struct YKxAutomationComponentDefinition : IDispatch {
  virtual HRESULT get_BIMComponent(YKxAutomationBIMComponent** component) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationComponentDefinition, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1013");

struct YKxAutomationPartComponentDefinition : YKxAutomationComponentDefinition {
  virtual HRESULT get_SurfaceBodies(YKxAutomationSurfaceBodies** bodies) = 0;
  virtual HRESULT get_WorkSurfaces(YKxAutomationWorkSurfaces** surfaces) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationPartComponentDefinition, YKxAutomationComponentDefinition,
                         "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1014");

// To descend a tree, query the definition for the assembly interface and be ready for a refusal:
// the model sets the document type and the assembly answer separately, so the type code alone does
// not prove that children can be reached.
struct YKxAutomationOccurrence : IDispatch {
  virtual HRESULT get_DefinitionDocumentType(LONG* type) = 0;
  virtual HRESULT get_Definition(YKxAutomationComponentDefinition** definition) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationOccurrence, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1015");

// Covers one level of the tree; deeper levels are reached through the definition of each
// occurrence.
struct YKxAutomationOccurrences : IDispatch {
  virtual HRESULT get_Count(LONG* count) = 0;
  // 1-based.
  virtual HRESULT get_Item(LONG index, YKxAutomationOccurrence** occurrence) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationOccurrences, IDispatch, "5E1A7C01-2B44-4C1D-9A51-7D3E0B6A1016");

// Closes the recursion: definition, occurrences, occurrence, then its definition again. An empty
// list ends a branch.
struct YKxAutomationAssemblyComponentDefinition : YKxAutomationComponentDefinition {
  virtual HRESULT get_Occurrences(YKxAutomationOccurrences** occurrences) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationAssemblyComponentDefinition, YKxAutomationComponentDefinition,
                         "AA044AA1-D685-11D3-B7A0-0060B0F159EF");

// The document kinds, each answered only by a document of its type code.
struct YKxAutomationPartDocument : YKxAutomationDocument {
  // The part and assembly interfaces declare this getter and the next separately, not in a shared
  // base. A class that derives from both, as AutomationDocumentObject does, answers the two
  // declarations with one override.
  virtual HRESULT get_DisplaySettings(YKxAutomationDisplaySettings** settings) = 0;
  virtual HRESULT get_UnitsOfMeasure(YKxAutomationUnitsOfMeasure** units) = 0;
  virtual HRESULT get_PartComponentDefinition(YKxAutomationPartComponentDefinition** definition) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationPartDocument, YKxAutomationDocument, "29F0D463-C114-11D2-B77F-0060B0F159EF");

// An object implementing several document kinds holds one YKxAutomationDocument base per kind, so
// a cast to that base must name the kind it goes through, as AsDocument does.
struct YKxAutomationAssemblyDocument : YKxAutomationDocument {
  virtual HRESULT get_DisplaySettings(YKxAutomationDisplaySettings** settings) = 0;
  virtual HRESULT get_UnitsOfMeasure(YKxAutomationUnitsOfMeasure** units) = 0;
  virtual HRESULT get_AssemblyComponentDefinition(YKxAutomationAssemblyComponentDefinition** definition) = 0;
};
QLX_AUTOMATION_INTERFACE(YKxAutomationAssemblyDocument, YKxAutomationDocument,
                         "29F0D465-C114-11D2-B77F-0060B0F159EF");

// Has no members of its own; its id lets a caller recognise the kind by QueryInterface alone.
struct YKxAutomationDocument3004 : YKxAutomationDocument {};
QLX_AUTOMATION_INTERFACE(YKxAutomationDocument3004, YKxAutomationDocument, "29F0D467-C114-11D2-B77F-0060B0F159EF");

struct YKxAutomationDocument3005 : YKxAutomationDocument {};
QLX_AUTOMATION_INTERFACE(YKxAutomationDocument3005, YKxAutomationDocument, "29F0D46C-C114-11D2-B77F-0060B0F159EF");

#undef QLX_AUTOMATION_INTERFACE

// Pairs with the YKxAutomationDocument3005 id in the document object's kind table, where a
// document of another type code is refused that interface.
inline constexpr LONG kYKxAutomationDocument3005 = 0x3005;
