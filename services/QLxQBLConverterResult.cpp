/*
 * Turns kernel import results into messages and registers the localised text for their codes.
 * QBL_MsgType joins a kernel code with the error class m_QBLError; the constructors use that type
 * for their messages and InitResMap uses it as the map key, which is how a message later finds its
 * text. InitResMap must therefore run before texts are looked up, and the class number must not
 * change afterwards.
 */
#include "services/QLxQBLConverterResult.h"

#include "services/QLxMessageIds.h"
#include "services/QLxResourceMapHandle.h"

using namespace QLxMessageIds;

namespace {

// One row of the table: a kernel code and the message id of its text.
struct CodeId {
  int code;
  ULONG id;
};

// Kernel codes and their message ids, in the order they are entered. Codes 3 and
// 45 have no text.
constexpr CodeId kKernelIds[] = {
    {0, IDS_QL_QBL_ENTITY_CONVERTED},
    {1, IDS_QL_QBL_ENTITY_NOT_CONVERTED},
    {2, IDS_QL_QBL_BODY_NOT_CONVERTED},
    {5, IDS_QL_QBL_CURVE_NOT_CONVERTED},
    {6, IDS_QL_QBL_FACE_NOT_CONVERTED},
    {7, IDS_QL_QBL_EDGE_NOT_CONVERTED},
    {8, IDS_QL_QBL_VERTEX_NOT_CONVERTED},
    {13, IDS_QL_QBL_SURFACE_SELF_INTERSECTS},
    {33, IDS_QL_QBL_ENTITY_TYPE_UNSUPPORTED},
    {12, IDS_QL_QBL_FACE_BELOW_TOLERANCE},
    {14, IDS_QL_QBL_CURVE_SELF_INTERSECTS},
    {15, IDS_QL_QBL_LOOP_NOT_CLOSED},
    {16, IDS_QL_QBL_GAPS_BETWEEN_FACES},
    {17, IDS_QL_QBL_FACES_NOT_STITCHED},
    {18, IDS_QL_QBL_OPEN_BODY_AS_SURFACES},
    {19, IDS_QL_QBL_BODY_INVALID},
    {20, IDS_QL_QBL_SHELL_NOT_CLOSED},
    {27, IDS_QL_QBL_SURFACE_NOT_SMOOTH},
    {21, IDS_QL_QBL_SURFACE_DEGENERATE},
    {22, IDS_QL_QBL_CURVE_DEGENERATE},
    {26, IDS_QL_QBL_CURVE_APPROXIMATED},
    {23, IDS_QL_QBL_NORMALS_INCONSISTENT},
    {28, IDS_QL_QBL_CURVE_NOT_SMOOTH},
    {31, IDS_QL_QBL_SURFACE_TRIMMED},
    {29, IDS_QL_QBL_EDGE_REPAIRED},
    {32, IDS_QL_QBL_DUPLICATE_FACES_REMOVED},
    {30, IDS_QL_QBL_FACE_REPAIRED},
    {24, IDS_QL_QBL_FACE_ORIENTATION_CORRECTED},
    {25, IDS_QL_QBL_SURFACE_APPROXIMATED},
    {34, IDS_QL_QBL_ENTITY_SKIPPED},
    {35, IDS_QL_QBL_OUTSIDE_MODELING_RANGE},
    {36, IDS_QL_QBL_BODY_HEALED},
    {37, IDS_QL_QBL_BODY_NOT_HEALED},
    {38, IDS_QL_QBL_NO_GEOMETRY},
    {4, IDS_QL_QBL_SURFACE_NOT_CONVERTED},
    {39, IDS_QL_QBL_EDGE_WITHOUT_CURVE},
    {40, IDS_QL_QBL_FACE_WITHOUT_SURFACE},
    {48, IDS_QL_QBL_MESH_INVALID_FACETS},
    {41, IDS_QL_QBL_VERTEX_OFF_EDGE},
    {42, IDS_QL_QBL_LOOP_EDGES_OUT_OF_ORDER},
    {43, IDS_QL_QBL_MISSING_DATA},
    {44, IDS_QL_QBL_BODY_FAILED_QUALITY_CHECK},
    {9, IDS_QL_QBL_FACE_BOUNDARY_INVALID},
    {10, IDS_QL_QBL_EDGE_OFF_FACE},
    {11, IDS_QL_QBL_EDGE_BELOW_TOLERANCE},
    {46, IDS_QL_QBL_BODY_SPLIT},
    {47, IDS_QL_QBL_MESH_NOT_CONVERTED},
    {49, IDS_QL_QBL_MESH_WITHOUT_FACETS},
    {50, IDS_QL_QBL_PARTLY_CONVERTED},
};
// Codes 0 to 50 are 51 numbers, less 3 and 45 makes 49. This catches a lost or extra row but not a
// repeated code, where the later row would win in the map.
static_assert(std::size(kKernelIds) == 49);

}  // namespace

// A code without a table row, such as 3, still makes a message, but this class registers no text
// id for it.
QLxQBLConverterResult::QLxQBLConverterResult(QLxErrorClass::errorSeverity severity, int code,
                                             const char* entityId)
    : QLxBaseMsg(severity, QBL_MsgType(code), entityId) {}

QLxQBLConverterResult::QLxQBLConverterResult(const char* text, const char* entityId)
    : QLxBaseMsg(text, entityId) {}

namespace {
// A constructor can start its base in only one way, so the choice between a debug and a typed
// message is made here and the finished base is handed back.
QLxBaseMsg fromImportResult(const ImportResult& result) {
  // The kernel's number is taken over unchanged, so its severities and errorSeverity must keep the
  // same numbering.
  auto severity = static_cast<QLxErrorClass::errorSeverity>(result.GetErrType());
  // Both conditions are needed: a debug string at another severity is ignored, and a debug result
  // without a string becomes a typed message with its code.
  if (result.GetDebugString() && severity == QLxErrorClass::SeverityDebug)
    return QLxBaseMsg(result.GetDebugString(), result.GetEntityId());
  return QLxBaseMsg(severity, QLxQBLConverterResult::QBL_MsgType(result.GetErrorCode()),
                    result.GetEntityId());
}
}  // namespace

QLxQBLConverterResult::QLxQBLConverterResult(const ImportResult& result)
    : QLxBaseMsg(fromImportResult(result)) {}

// Messages and map entries must both get their type here; a type built with another class would
// not match the registered key.
QLxMsgType QLxQBLConverterResult::QBL_MsgType(int code) { return QLxMsgType(code, m_QBLError); }

void QLxQBLConverterResult::InitResMap() {
  QLxResourceIdMapInterface& map = QLxResourceMapHandle::Get();
  // AddToMap refuses a class number below 1, so without a positive number the loop would add
  // nothing.
  if (m_QBLError.ErrorClass() <= 0) return;
  // Running this again is harmless, as the same ids replace themselves.
  for (const CodeId& row : kKernelIds) map.AddToMap(QBL_MsgType(row.code), row.id);
}
