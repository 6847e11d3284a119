#pragma once
// A message type: the pair (result class, code) that names one kind of message
// and, through the resource-id map, its localised text. The default type
// (-1, -1) is "no type": such a message shows its own text.
#include "services/QLxErrorClass.h"

class QLxMsgType {
 public:
  QLxMsgType() = default;
  // Note the order: the code comes first.
  QLxMsgType(int code, QLxErrorClass errorClass) : m_class(errorClass.ErrorClass()), m_code(code) {}

  bool IsValid() const { return m_class > 0 && m_code > -1; }
  int GetErrorCode() const { return m_code; }
  QLxErrorClass GetErrorClass() const { return QLxErrorClass(m_class); }

  bool operator<(const QLxMsgType& other) const {
    return m_class != other.m_class ? m_class < other.m_class : m_code < other.m_code;
  }
  bool operator==(const QLxMsgType& other) const { return !(*this < other) && !(other < *this); }

 private:
  std::int32_t m_class = -1;
  std::int32_t m_code = -1;
};
