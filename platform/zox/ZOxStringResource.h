#pragma once
// A localised text named by its message id, to be loaded when it is needed
// (ZOx::LoadZOxMessage).
#include "platform/win/WinTypes.h"

class ZOxStringResource {
 public:
  constexpr explicit ZOxStringResource(DWORD messageId) : m_messageId(messageId) {}
  constexpr DWORD GetMessageId() const { return m_messageId; }

 private:
  DWORD m_messageId;
};
