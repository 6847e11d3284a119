#pragma once
// One message of the kernel about converting one object's geometry, as the
// framework attaches it to the object (QBLConversionEvent): the kernel's
// severity and message type, the id of the data concerned and a debug text.
// A value type.
#include <cstdint>

#include "platform/kernel/ImportErrorSeverity.h"
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

namespace ZEP {

class GeomProcessMessage {
 public:
  GeomProcessMessage(Import::ImportErrorSeverity severity, std::int32_t messageType, const UTF8String& dataId,
                     const UTF16String& debugString = {})
      : m_severity(severity), m_messageType(messageType), m_dataId(dataId), m_debugString(debugString) {}

  Import::ImportErrorSeverity ErrSeverity() const { return m_severity; }
  std::int32_t MessageType() const { return m_messageType; }
  const UTF8String& DataId() const { return m_dataId; }
  const UTF16String& DebugString() const { return m_debugString; }

  friend bool operator==(const GeomProcessMessage&, const GeomProcessMessage&) = default;

 private:
  Import::ImportErrorSeverity m_severity;
  std::int32_t m_messageType;
  UTF8String m_dataId;
  UTF16String m_debugString;
};

}  // namespace ZEP
