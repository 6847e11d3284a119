#pragma once
// A message of the kernel converter's result class (numbered 1 in every
// process): made from a kernel import result, or from a severity, a kernel code
// and an entity id. Kernel codes 0 to 50 (without 3 and 45) have localised texts.
#include "platform/kernel/ImportResult.h"
#include "services/QLxBaseMsg.h"

class QLxQBLConverterResult : public QLxBaseMsg {
 public:
  QLxQBLConverterResult(QLxErrorClass::errorSeverity severity, int code, const char* entityId);
  // A debug message, as QLxBaseMsg(text, entityId).
  QLxQBLConverterResult(const char* text, const char* entityId);
  // A kernel debug result (debug string set, severity 5) becomes a debug
  // message; any other result a typed message of its severity and code.
  explicit QLxQBLConverterResult(const ImportResult& result);
  QLxQBLConverterResult(const QLxQBLConverterResult&) = default;
  QLxQBLConverterResult& operator=(const QLxQBLConverterResult&) = default;

  static QLxMsgType QBL_MsgType(int code);
  // Adds the kernel codes' message ids to the resource-id map.
  static void InitResMap();

  static QLxErrorClass m_QBLError;
};
