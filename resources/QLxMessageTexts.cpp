// HolmgateRes: the library's English message texts.
//
// The message loader finds this resource library under message facility 74 and
// looks texts up here by message id (0x604Axxxx, and the error ids 0xE04Axxxx).
// Each row names its id as the library's code does (services/QLxMessageIds.h).
// The table below must stay sorted by id with no id twice; the checks after it
// hold the build to that.
#include <cstddef>

#include "platform/zox/ZOxMessageTable.h"
#include "services/QLxMessageIds.h"

namespace {

using namespace QLxMessageIds;

constexpr ZOxMessageEntry kMessages[] = {
    // Severity labels of a message's display line (the line runs label, text
    // and entity id together, so each label carries its own separator), and
    // the kernel converter's messages, one per result code of the kernel's
    // import results.
    {IDS_QL_QBL_MESH_NOT_CONVERTED, L"The mesh could not be converted."},
    {IDS_QL_QBL_FACE_WITHOUT_SURFACE, L"The face has no surface."},
    {IDS_QL_QBL_SURFACE_NOT_CONVERTED, L"The surface could not be converted."},
    {IDS_QL_QBL_OUTSIDE_MODELING_RANGE, L"The geometry lies outside the modeling range."},
    {IDS_QL_QBL_MISSING_DATA, L"The entity refers to data that is missing."},
    {IDS_QL_QBL_NO_GEOMETRY, L"The entity has no geometry."},
    {IDS_QL_QBL_CURVE_NOT_CONVERTED, L"The curve could not be converted."},
    {IDS_QL_QBL_EDGE_NOT_CONVERTED, L"The edge could not be converted."},
    {IDS_QL_QBL_BODY_NOT_CONVERTED, L"The body could not be converted."},
    {IDS_QL_SEVERITY_DEBUG, L"Debug: "},  // severity label: debug
    {IDS_QL_QBL_EDGE_WITHOUT_CURVE, L"The edge has no curve."},
    {IDS_QL_QBL_VERTEX_OFF_EDGE, L"The vertex does not lie on its edge."},
    {IDS_QL_QBL_BODY_NOT_HEALED, L"The body could not be healed."},
    {IDS_QL_QBL_ENTITY_NOT_CONVERTED, L"The entity could not be converted."},
    {IDS_QL_QBL_FACE_NOT_CONVERTED, L"The face could not be converted."},
    {IDS_QL_QBL_ENTITY_CONVERTED, L"The entity was converted."},
    {IDS_QL_SEVERITY_ERROR, L"Error: "},  // severity label: error
    {IDS_QL_QBL_VERTEX_NOT_CONVERTED, L"The vertex could not be converted."},
    {IDS_QL_QBL_SURFACE_SELF_INTERSECTS, L"The surface intersects itself."},
    {IDS_QL_QBL_ENTITY_TYPE_UNSUPPORTED, L"The entity type is not supported."},
    {IDS_QL_QBL_FACES_NOT_STITCHED, L"The faces could not be stitched together."},
    {IDS_QL_QBL_LOOP_EDGES_OUT_OF_ORDER, L"The edges of a loop are out of order."},
    {IDS_QL_QBL_GAPS_BETWEEN_FACES, L"There are gaps between faces."},
    {IDS_QL_QBL_LOOP_NOT_CLOSED, L"A loop of the face is not closed."},
    {IDS_QL_SEVERITY_MESSAGE, L"Message: "},  // severity label: handed through from the kernel
    {IDS_QL_QBL_CURVE_SELF_INTERSECTS, L"The curve intersects itself."},
    {IDS_QL_QBL_CURVE_APPROXIMATED, L"The curve was approximated."},
    {IDS_QL_QBL_ENTITY_SKIPPED, L"The entity was skipped."},
    {IDS_QL_QBL_FACE_BELOW_TOLERANCE, L"The face is smaller than the modeling tolerance."},
    {IDS_QL_QBL_OPEN_BODY_AS_SURFACES, L"The body is not closed and was imported as surfaces."},
    {IDS_QL_QBL_BODY_HEALED, L"The body was healed."},
    {IDS_QL_QBL_BODY_INVALID, L"The body is not valid."},
    {IDS_QL_QBL_SHELL_NOT_CLOSED, L"The shell is not closed."},
    {IDS_QL_QBL_BODY_FAILED_QUALITY_CHECK, L"The body did not pass the quality check."},
    {IDS_QL_SEVERITY_NONE, L"Information: "},  // severity label: no severity set
    {IDS_QL_QBL_SURFACE_APPROXIMATED, L"The surface was approximated."},
    {IDS_QL_QBL_FACE_REPAIRED, L"The face was repaired."},
    {IDS_QL_QBL_SURFACE_NOT_SMOOTH, L"The surface is not smooth."},
    {IDS_QL_SEVERITY_WARNING, L"Warning: "},  // severity label: warning
    {IDS_QL_QBL_FACE_BOUNDARY_INVALID, L"The face has an invalid boundary."},
    {IDS_QL_QBL_EDGE_OFF_FACE, L"The edge does not lie on its face."},
    {IDS_QL_QBL_EDGE_BELOW_TOLERANCE, L"The edge is shorter than the modeling tolerance."},
    {IDS_QL_QBL_BODY_SPLIT, L"The body was split into separate bodies."},
    {IDS_QL_QBL_SURFACE_DEGENERATE, L"The surface has a degenerate region."},
    {IDS_QL_QBL_CURVE_DEGENERATE, L"The curve has a degenerate segment."},
    {IDS_QL_QBL_NORMALS_INCONSISTENT, L"The surface normals are inconsistent."},
    {IDS_QL_QBL_CURVE_NOT_SMOOTH, L"The curve is not smooth."},
    {IDS_QL_QBL_SURFACE_TRIMMED, L"The surface was trimmed to its boundary."},
    {IDS_QL_QBL_EDGE_REPAIRED, L"The edge was repaired."},
    {IDS_QL_QBL_DUPLICATE_FACES_REMOVED, L"Duplicate faces were removed."},
    {IDS_QL_QBL_FACE_ORIENTATION_CORRECTED, L"The face orientation was corrected."},

    // Translation results.
    {IDS_QL_TRANS_FAILED, L"The translation failed."},
    {IDS_QL_TRANS_FILE_NOT_FOUND, L"The file could not be found."},
    {IDS_QL_TRANS_FILE_NOT_OPENED, L"The file could not be opened."},
    {IDS_QL_TRANS_FILE_INVALID, L"The file is not a valid file of this format."},
    {IDS_QL_TRANS_VERSION_UNSUPPORTED, L"This version of the file is not supported."},
    {IDS_QL_TRANS_FILE_EMPTY, L"The file contains no data."},
    {IDS_QL_TRANS_FILE_DAMAGED, L"The file is damaged and could not be read."},
    {IDS_QL_TRANS_DATA_IGNORED, L"Some data in the file was ignored."},
    {IDS_QL_TRANS_FILE_NOT_READ, L"The file could not be read."},
    {IDS_QL_TRANS_COMPONENT_NOT_FOUND, L"A referenced component could not be found."},
    {IDS_QL_TRANS_NO_ENTITY_TYPES, L"No entity types were selected for import."},
    {IDS_QL_TRANS_CANCELLED, L"The translation was cancelled."},
    {IDS_QL_TRANS_OUT_OF_MEMORY, L"There is not enough memory to complete the translation."},
    {IDS_QL_TRANS_NO_SELECTED_ENTITIES, L"The file contains no entities of the selected types."},
    {IDS_QL_TRANS_COMPONENT_FAILED, L"The component could not be translated."},
    {IDS_QL_TRANS_ASSEMBLY_COMPONENT_FAILED, L"An assembly component could not be translated."},
    {IDS_QL_TRANS_NO_IMPORTABLE_DATA, L"The file contains no data that can be imported."},

    // Default names, folder names and report texts.
    {IDS_QL_REPORT_EMBEDDED_NAME, L"Translation Report"},  // base of an embedded report's item name
    {IDS_QL_CONSTRUCTION_GROUP_PREFIX, L"Imported"},            // default prefix for construction groups
    {IDS_QL_REPORT_STATUSINFO, L"Information"},         // report severity of unreported messages
    {IDS_QL_WORKSPACE_ROOT, L"Workspace"},           // root shown for destination folders
    {IDS_QL_DEFAULT_APPEARANCE, L"Appearance"},          // default appearance name

    // Output document kinds.
    {IDS_QL_REPORT_PART, L"Part"},
    {IDS_QL_REPORT_ASSEMBLY, L"Assembly"},
    {IDS_QL_REPORT_DRAWING, L"Drawing"},

    // Length units.
    {IDS_QL_UNIT_METER, L"Meter"},
    {IDS_QL_UNIT_CENTIMETER, L"Centimeter"},
    {IDS_QL_UNIT_MILLIMETER, L"Millimeter"},
    {IDS_QL_UNIT_MICROMETER, L"Micrometer"},
    {IDS_QL_UNIT_FOOT, L"Foot"},
    {IDS_QL_UNIT_INCH, L"Inch"},

    // How imported surfaces are created (values 1 and 2; 0, 3 and 4 follow).
    {IDS_QL_REPORT_SURFACE_COMPOSITE, L"Composite Surface"},
    {IDS_QL_REPORT_SURFACE_QUILT, L"Surface Quilt"},

    // Name of an occurrence without a name of its own.
    {IDS_QL_REPORT_UNNAMED, L"Unnamed"},

    // Translation types 1 to 13 of the report's input file.
    {IDS_QL_REPORT_TRANSTYPE_1, L"Translation type 1"},
    {IDS_QL_REPORT_TRANSTYPE_2, L"Translation type 2"},
    {IDS_QL_REPORT_TRANSTYPE_3, L"Translation type 3"},
    {IDS_QL_REPORT_TRANSTYPE_4, L"Translation type 4"},
    {IDS_QL_REPORT_TRANSTYPE_5, L"Translation type 5"},
    {IDS_QL_REPORT_TRANSTYPE_6, L"Translation type 6"},
    {IDS_QL_REPORT_TRANSTYPE_7, L"Translation type 7"},
    {IDS_QL_REPORT_TRANSTYPE_8, L"Translation type 8"},
    {IDS_QL_REPORT_TRANSTYPE_9, L"Translation type 9"},
    {IDS_QL_REPORT_TRANSTYPE_10, L"Translation type 10"},
    {IDS_QL_REPORT_TRANSTYPE_11, L"Translation type 11"},
    {IDS_QL_REPORT_TRANSTYPE_12, L"Translation type 12"},
    {IDS_QL_REPORT_TRANSTYPE_13, L"Translation type 13"},

    // More ways to create imported surfaces, the automation result and the
    // imported folders' fallback name.
    {IDS_QL_REPORT_SURFACE_INDIVIDUAL, L"Individual Surfaces"},
    {IDS_QL_TRANSLATION_COMPLETED, L"The translation completed."},
    {IDS_QL_REPORT_SURFACE_STITCHED, L"Stitched Surfaces"},
    {IDS_QL_REPORT_SURFACE_SOLID, L"Solid Body"},
    {IDS_QL_IMPORTED_COMPONENTS_FOLDER, L"Imported Components"},

    // Import type.
    {IDS_QL_REPORT_ASSOCIATIVE, L"Associative"},
    {IDS_QL_REPORT_ASSOCIATIVENON, L"Not Associative"},

    // Report captions.
    {IDS_QL_REPORT_TITLE, L"Translation Report"},
    {IDS_QL_REPORT_SELECTEDFILE, L"Selected File"},
    {IDS_QL_REPORT_TRANSTYPE, L"Translation Type"},
    {IDS_QL_REPORT_OPTCHECKPARTS, L"Check Parts During Load"},
    {IDS_QL_REPORT_TRANSTIME, L"Translation Time (ms)"},
    {IDS_QL_REPORT_OPTMULTIBODY, L"Multi-Body Part"},
    {IDS_QL_REPORT_UNITS, L"Units"},
    {IDS_QL_REPORT_COMPONENTHEADER, L"Components"},
    {IDS_QL_REPORT_COMPONENTTABLE, L"Component Results"},
    {IDS_QL_REPORT_NAME, L"Name"},
    {IDS_QL_REPORT_VRNFILE, L"Document File"},
    {IDS_QL_REPORT_STATUS, L"Status"},
    {IDS_QL_REPORT_SEVERITY, L"Severity"},
    {IDS_QL_REPORT_ENTITYID, L"Entity ID"},
    {IDS_QL_REPORT_MESSAGE, L"Message"},
    {IDS_QL_REPORT_PLUS, L"+"},
    {IDS_QL_REPORT_SLASH, L"/"},
    {IDS_QL_REPORT_MINUS, L"-"},
    {IDS_QL_REPORT_EXPAND, L"Expand"},
    {IDS_QL_REPORT_COLLAPSE, L"Collapse"},
    {IDS_QL_REPORT_NOEXPAND, L"No Details"},
    {IDS_QL_REPORT_STATUSSUCCESS, L"Success"},
    {IDS_QL_REPORT_STATUSERR, L"Error"},
    {IDS_QL_REPORT_STATUSWARN, L"Warning"},
    {IDS_QL_REPORT_STATUSDBG, L"Debug"},
    {IDS_QL_REPORT_UNKNOWN, L"Unknown"},
    {IDS_QL_REPORT_YES, L"Yes"},
    {IDS_QL_REPORT_NO, L"No"},
    {IDS_QL_REPORT_NOTAVAILABLE, L"Not Available"},
    {IDS_QL_REPORT_SOLIDS, L"Solids"},
    {IDS_QL_REPORT_SURFACES, L"Surfaces"},
    {IDS_QL_REPORT_WIRES, L"Wires"},
    {IDS_QL_REPORT_POINTS, L"Points"},
    {IDS_QL_REPORT_SENDINGSYSTEM, L"Sending System"},
    {IDS_QL_REPORT_AUTHOR, L"Author"},
    {IDS_QL_REPORT_OPTIONTABLE, L"Options"},
    {IDS_QL_REPORT_ENTITYIMPORT, L"Imported Entities"},
    {IDS_QL_REPORT_IMPORT_ASMASSINGLEPART, L"Import Assembly as Single Part"},
    {IDS_QL_REPORT_CREATESURFACEAS, L"Create Surfaces As"},
    {IDS_QL_REPORT_AUTOSTITCHANDPROMOTE, L"Stitch and Promote"},
    {IDS_QL_REPORT_ENABLEHEALING, L"Healing"},
    {IDS_QL_REPORT_IMPORTTYPE, L"Import Type"},
    {IDS_QL_REPORT_WPS, L"Work Planes"},
    {IDS_QL_REPORT_WAEXS, L"Work Axes"},
    {IDS_QL_REPORT_WPTS, L"Work Points"},
    {IDS_QL_REPORT_MISC_HEADER, L"Miscellaneous"},
    {IDS_QL_REPORT_MISC_RESULTS, L"Other Results"},
    {IDS_QL_REPORT_QBL_RESULTS, L"Geometry Conversion Results"},
    {IDS_QL_REPORT_GROUPS_FROM, L"Create Groups From"},
    {IDS_QL_REPORT_LEVELS, L"Levels"},
    {IDS_QL_REPORT_GROUPS, L"Groups"},
    {IDS_QL_REPORT_IGES, L"IGES"},
    {IDS_QL_REPORT_STEP, L"STEP"},
    {IDS_QL_REPORT_NONE, L"None"},
    {IDS_QL_REPORT_MESHES, L"Meshes"},

    // Kernel converter messages of the codes 48 to 50.
    {IDS_QL_QBL_MESH_INVALID_FACETS, L"The mesh contains invalid facets."},
    {IDS_QL_QBL_MESH_WITHOUT_FACETS, L"The mesh has no facets."},
    {IDS_QL_QBL_PARTLY_CONVERTED, L"Some parts of the object could not be converted."},

    // Report captions and option values; IDS_QL_REPORT_BAD_FACET is also the translation
    // result of bad facets.
    {IDS_QL_REPORT_CREATEIFO, L"Create Imported Features"},
    {IDS_QL_REPORT_BAD_FACET, L"Bad facets were found in the mesh."},
    {IDS_QL_REPORT_COLOR_ORDER, L"Color"},
    {IDS_QL_REPORT_COLOR_PART, L"Part Colors"},
    {IDS_QL_REPORT_COLOR_FACE, L"Face Colors"},
    {IDS_QL_REPORT_COLOR_NOTIMPORT, L"Not Imported"},
    {IDS_QL_REPORT_TESSELLATION_DETAIL, L"Tessellation Detail"},
    {IDS_QL_REPORT_TESSELLATION_LOW, L"Low"},
    {IDS_QL_REPORT_TESSELLATION_HIGH, L"High"},
    {IDS_QL_REPORT_AUTOSTITCH, L"Stitch Surfaces"},
    {IDS_QL_REPORT_TRANSTYPE_14, L"Translation type 14"},

    // Translation results of the codes 20 and 21.
    {IDS_QL_TRANS_FEATURES_SKIPPED, L"The file uses features that are not supported; they were skipped."},
    {IDS_QL_TRANS_FILE_PROTECTED, L"The file is protected and could not be read."},

    // Default material name and how a multi-part model is imported.
    {IDS_QL_DEFAULT_MATERIAL, L"Material"},
    {IDS_QL_REPORT_SINGLEBODY, L"Single-Body Part"},
    {IDS_QL_REPORT_MULTIBODY, L"Multi-Body Part"},
    {IDS_QL_REPORT_TRANSTYPE_15, L"Translation type 15"},

    // Mesh captions.
    {IDS_QL_REPORT_MESH_GROUP, L"Split Mesh Groups"},
    {IDS_QL_REPORT_MESH_TRIANGLE_NUMBER, L"Number of Triangles"},

    // Translation results of the codes 22 and 23.
    {IDS_QL_TRANS_READ_WITH_WARNINGS, L"The file was read with warnings."},
    {IDS_QL_TRANS_FILE_SKIPPED, L"A file could not be accessed and was skipped."},

    // Translation types 16 to 18.
    {IDS_QL_REPORT_TRANSTYPE_16, L"Translation type 16"},
    {IDS_QL_REPORT_TRANSTYPE_17, L"Translation type 17"},
    {IDS_QL_REPORT_TRANSTYPE_18, L"Translation type 18"},

    // Labels of exported annotations, by presented annotation type.
    {IDS_QL_PMI_ANNOTATION, L"Annotation"},
    {IDS_QL_PMI_LINEAR_DIMENSION, L"Linear Dimension"},
    {IDS_QL_PMI_ANGULAR_DIMENSION, L"Angular Dimension"},
    {IDS_QL_PMI_RADIUS_DIMENSION, L"Radius Dimension"},
    {IDS_QL_PMI_DIAMETER_DIMENSION, L"Diameter Dimension"},
    {IDS_QL_PMI_ORDINATE_DIMENSION, L"Ordinate Dimension"},
    {IDS_QL_PMI_FEATURE_CONTROL_FRAME, L"Feature Control Frame"},
    {IDS_QL_PMI_SURFACE_TEXTURE, L"Surface Texture Symbol"},
    {IDS_QL_PMI_WELD_SYMBOL, L"Weld Symbol"},
    {IDS_QL_PMI_DATUM_IDENTIFIER, L"Datum Identifier"},
    {IDS_QL_PMI_LEADER_NOTE, L"Leader Note"},
    {IDS_QL_PMI_GENERAL_NOTE, L"General Note"},
    {IDS_QL_PMI_SYMBOL, L"Symbol"},

    // The rest: translation types 19 to 21, migration warnings, the
    // translation result of the code 24 and the datum target label.
    {IDS_QL_REPORT_TRANSTYPE_19, L"Translation type 19"},
    {IDS_QL_MIGRATION_WARNINGS, L"Migration Warnings"},
    {IDS_QL_TRANS_REFERENCED_FILE_FAILED, L"A referenced file could not be translated."},
    {IDS_QL_REPORT_TRANSTYPE_20, L"Translation type 20"},
    {IDS_QL_PMI_DATUM_TARGET, L"Datum Target"},
    {IDS_QL_REPORT_TRANSTYPE_21, L"Translation type 21"},

    // Errors returned to callers.
    {IDS_QL_ERROR_MISSING_INPUT,
     L"The operation could not be carried out: a document, the translation options or the request is missing."},
    {IDS_QL_ERROR_DESTINATION_FOLDER, L"The destination folder could not be created."},
};

constexpr std::size_t kMessageCount = sizeof(kMessages) / sizeof(kMessages[0]);

// The loader searches the table by id, so ids must rise strictly, and every
// row needs a text.
constexpr bool IsSortedAndComplete() {
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    if (kMessages[i].text == nullptr || kMessages[i].text[0] == L'\0') return false;
    if (i > 0 && !(kMessages[i - 1].id < kMessages[i].id)) return false;
  }
  return true;
}

static_assert(IsSortedAndComplete(), "message table must be sorted by id, unique and non-empty");

}  // namespace

extern "C" __attribute__((visibility("default"))) const ZOxMessageEntry* ZOxGetMessageTable(
    std::size_t* count) {
  if (count != nullptr) *count = kMessageCount;
  return kMessages;
}
