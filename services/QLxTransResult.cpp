#include "services/QLxTransResult.h"

#include <iterator>

#include "services/QLxModuleStatics.h"
#include "services/QLxResourceMapHandle.h"

namespace {

struct CodeId {
  int code;
  ULONG id;
};

// Translation-result codes and their message ids, in the order they are
// entered; codes 9 and 16 share one text.
constexpr CodeId kTransResultIds[] = {
    {1, 0x604A01CB},  {2, 0x604A01CC},  {3, 0x604A01CD},  {4, 0x604A01CE},  {5, 0x604A01CF},
    {6, 0x604A01D0},  {7, 0x604A01D1},  {8, 0x604A01D2},  {9, 0x604A01D3},  {10, 0x604A01D4},
    {11, 0x604A01D5}, {12, 0x604A01D6}, {13, 0x604A01D7}, {14, 0x604A01D8}, {16, 0x604A01D3},
    {17, 0x604A01D9}, {18, 0x604A01DA}, {15, 0x604A01DB}, {19, 0x604A0250}, {20, 0x604A025A},
    {21, 0x604A025B}, {22, 0x604A0267}, {23, 0x604A0268}, {24, 0x604A028A},
};
static_assert(std::size(kTransResultIds) == 24);

}  // namespace

QLxErrorClass QLxTransResult::GetErrorClass() { return QLxModuleStatics::TransResultClass(); }

void InitTransResultResMap() {
  QLxErrorClass errorClass = QLxTransResult::GetErrorClass();
  if (errorClass.ErrorClass() > 0) {
    QLxResourceIdMapInterface& map = QLxResourceMapHandle::Get();
    for (const CodeId& row : kTransResultIds) map.AddToMap(QLxMsgType(row.code, errorClass), row.id);
  }
}
