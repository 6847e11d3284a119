/*
 * Gives the translation-result class and enters its codes with their message ids into the shared
 * resource-id map. InitTransResultResMap walks one constant table and pairs each code with the
 * class, so the class must already have its number when it is called.
 */
#include "services/QLxTransResult.h"

#include <iterator>

#include "services/QLxMessageIds.h"
#include "services/QLxModuleStatics.h"
#include "services/QLxResourceMapHandle.h"

using namespace QLxMessageIds;

namespace {

struct CodeId {
  int code;
  ULONG id;
};

// Translation-result codes and their message ids, in the order they are
// entered; codes 9 and 16 share one text.
constexpr CodeId kTransResultIds[] = {
    {1, IDS_QL_TRANS_FAILED},
    {2, IDS_QL_TRANS_FILE_NOT_FOUND},
    {3, IDS_QL_TRANS_FILE_NOT_OPENED},
    {4, IDS_QL_TRANS_FILE_INVALID},
    {5, IDS_QL_TRANS_VERSION_UNSUPPORTED},
    {6, IDS_QL_TRANS_FILE_EMPTY},
    {7, IDS_QL_TRANS_FILE_DAMAGED},
    {8, IDS_QL_TRANS_DATA_IGNORED},
    {9, IDS_QL_TRANS_FILE_NOT_READ},
    {10, IDS_QL_TRANS_COMPONENT_NOT_FOUND},
    {11, IDS_QL_TRANS_NO_ENTITY_TYPES},
    {12, IDS_QL_TRANS_CANCELLED},
    {13, IDS_QL_TRANS_OUT_OF_MEMORY},
    {14, IDS_QL_TRANS_NO_SELECTED_ENTITIES},
    {16, IDS_QL_TRANS_FILE_NOT_READ},
    {17, IDS_QL_TRANS_COMPONENT_FAILED},
    {18, IDS_QL_TRANS_ASSEMBLY_COMPONENT_FAILED},
    {15, IDS_QL_TRANS_NO_IMPORTABLE_DATA},
    {19, IDS_QL_REPORT_BAD_FACET},
    {20, IDS_QL_TRANS_FEATURES_SKIPPED},
    {21, IDS_QL_TRANS_FILE_PROTECTED},
    {22, IDS_QL_TRANS_READ_WITH_WARNINGS},
    {23, IDS_QL_TRANS_FILE_SKIPPED},
    {24, IDS_QL_TRANS_REFERENCED_FILE_FAILED},
};
// Codes 1 to 24 have one row each, with 15 standing after 18. The assertion counts rows only, so a
// repeated code would still compile; a new code needs both a row and a new count.
static_assert(std::size(kTransResultIds) == 24);

}  // namespace

QLxErrorClass QLxTransResult::GetErrorClass() { return QLxModuleStatics::TransResultClass(); }

void InitTransResultResMap() {
  QLxErrorClass errorClass = QLxTransResult::GetErrorClass();
  // A class without a positive number enters nothing, and the caller is not told.
  if (errorClass.ErrorClass() > 0) {
    QLxResourceIdMapInterface& map = QLxResourceMapHandle::Get();
    for (const CodeId& row : kTransResultIds) map.AddToMap(QLxMsgType(row.code, errorClass), row.id);
  }
}
