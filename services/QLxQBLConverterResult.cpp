#include "services/QLxQBLConverterResult.h"

#include "services/QLxResourceMapHandle.h"

namespace {

struct CodeId {
  int code;
  ULONG id;
};

// Kernel codes and their message ids, in the order they are entered. Codes 3 and
// 45 have no text.
constexpr CodeId kKernelIds[] = {
    {0, 0x604A01A1},  {1, 0x604A019D},  {2, 0x604A0198},  {5, 0x604A0196},  {6, 0x604A019E},
    {7, 0x604A0197},  {8, 0x604A01A3},  {13, 0x604A01A4}, {33, 0x604A01A5}, {12, 0x604A01AE},
    {14, 0x604A01AB}, {15, 0x604A01A9}, {16, 0x604A01A8}, {17, 0x604A01A6}, {18, 0x604A01B1},
    {19, 0x604A01B3}, {20, 0x604A01B4}, {27, 0x604A01BB}, {21, 0x604A01C1}, {22, 0x604A01C2},
    {26, 0x604A01AC}, {23, 0x604A01C4}, {28, 0x604A01C5}, {31, 0x604A01C6}, {29, 0x604A01C7},
    {32, 0x604A01C8}, {30, 0x604A01BA}, {24, 0x604A01CA}, {25, 0x604A01B9}, {34, 0x604A01AD},
    {35, 0x604A0193}, {36, 0x604A01B2}, {37, 0x604A019C}, {38, 0x604A0195}, {4, 0x604A0192},
    {39, 0x604A019A}, {40, 0x604A0191}, {48, 0x604A024B}, {41, 0x604A019B}, {42, 0x604A01A7},
    {43, 0x604A0194}, {44, 0x604A01B5}, {9, 0x604A01BD},  {10, 0x604A01BE}, {11, 0x604A01BF},
    {46, 0x604A01C0}, {47, 0x604A0190}, {49, 0x604A024D}, {50, 0x604A024E},
};
static_assert(std::size(kKernelIds) == 49);

}  // namespace

QLxQBLConverterResult::QLxQBLConverterResult(QLxErrorClass::errorSeverity severity, int code,
                                             const char* entityId)
    : QLxBaseMsg(severity, QBL_MsgType(code), entityId) {}

QLxQBLConverterResult::QLxQBLConverterResult(const char* text, const char* entityId)
    : QLxBaseMsg(text, entityId) {}

namespace {
QLxBaseMsg fromImportResult(const ImportResult& result) {
  auto severity = static_cast<QLxErrorClass::errorSeverity>(result.GetErrType());
  if (result.GetDebugString() && severity == QLxErrorClass::SeverityDebug)
    return QLxBaseMsg(result.GetDebugString(), result.GetEntityId());
  return QLxBaseMsg(severity, QLxQBLConverterResult::QBL_MsgType(result.GetErrorCode()),
                    result.GetEntityId());
}
}  // namespace

QLxQBLConverterResult::QLxQBLConverterResult(const ImportResult& result)
    : QLxBaseMsg(fromImportResult(result)) {}

QLxMsgType QLxQBLConverterResult::QBL_MsgType(int code) { return QLxMsgType(code, m_QBLError); }

void QLxQBLConverterResult::InitResMap() {
  QLxResourceIdMapInterface& map = QLxResourceMapHandle::Get();
  if (m_QBLError.ErrorClass() <= 0) return;
  for (const CodeId& row : kKernelIds) map.AddToMap(QBL_MsgType(row.code), row.id);
}
