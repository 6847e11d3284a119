/*
 * Builds, copies and orders message records and turns one into display text. The constructors with
 * texts, the copy and the assignment pass them through storeText, so both 8-bit buffers stay
 * NUL-terminated whatever comes in. FormatErrString joins the label from GetErrTypeString with the
 * text from GetErrString, which looks up a typed message by its message id and converts the own
 * text of an untyped one.
 */
#include "services/QLxBaseMsg.h"

#include <cstring>

#include "platform/win/CodePage.h"
#include "platform/zox/ZOx.h"
#include "services/QLxMessageIds.h"
#include "services/QLxResourceMapHandle.h"

using namespace QLxMessageIds;

namespace {

// Stores `text` when it fits (at most 255 characters); otherwise leaves `buffer`
// empty. A null text is an empty one.
void storeText(char (&buffer)[QLxBaseMsg::kTextCapacity], const char* text) {
  buffer[0] = '\0';
  if (!text) return;
  std::size_t length = std::strlen(text);
  if (length >= QLxBaseMsg::kTextCapacity) return;
  // The extra byte carries the NUL: a text of 255 characters copies 256 bytes and fills the buffer
  // exactly.
  std::memcpy(buffer, text, length + 1);
}

bool fits(const char* text) { return text && std::strlen(text) < QLxBaseMsg::kTextCapacity; }

// 8-bit text in the thread's ANSI code page to UTF-16 text; false when it does
// not convert or does not fit the output.
bool toWide(const char* text, wchar_t* out, int outChars) {
  return MultiByteToWideChar(CP_THREAD_ACP, MB_ERR_INVALID_CHARS, text, -1, out, outChars) > 0;
}

DWORD severityLabelId(QLxErrorClass::errorSeverity severity) {
  switch (severity) {
    case QLxErrorClass::SeverityNone: return IDS_QL_SEVERITY_NONE;
    case QLxErrorClass::SeverityError: return IDS_QL_SEVERITY_ERROR;
    case QLxErrorClass::SeverityWarning: return IDS_QL_SEVERITY_WARNING;
    case QLxErrorClass::SeverityMessage: return IDS_QL_SEVERITY_MESSAGE;
    case QLxErrorClass::SeverityDebug: return IDS_QL_SEVERITY_DEBUG;
    default: return 0;
  }
}

}  // namespace

QLxBaseMsg::QLxBaseMsg() { storeText(m_entityId, "unknown"); }

QLxBaseMsg::QLxBaseMsg(const char* text, const char* entityId) : m_severity(QLxErrorClass::SeverityDebug) {
  // A null id passes this test and is stored as empty; a too long one returns before the text is
  // stored.
  if (entityId && !fits(entityId)) return;
  storeText(m_entityId, entityId);
  storeText(m_text, text);
}

QLxBaseMsg::QLxBaseMsg(QLxErrorClass::errorSeverity severity, const QLxMsgType& type, const char* entityId)
    : m_severity(severity), m_type(type) {
  storeText(m_entityId, entityId);
}

QLxBaseMsg::QLxBaseMsg(const QLxBaseMsg& other) : m_severity(other.m_severity), m_type(other.m_type) {
  storeText(m_text, other.m_text);
  storeText(m_entityId, other.m_entityId);
}

QLxBaseMsg& QLxBaseMsg::operator=(const QLxBaseMsg& other) {
  // storeText empties its target before it reads the source, so copying a message onto itself
  // would erase both texts.
  if (this == &other) return *this;
  m_severity = other.m_severity;
  m_type = other.m_type;
  storeText(m_text, other.m_text);
  storeText(m_entityId, other.m_entityId);
  return *this;
}

bool QLxBaseMsg::operator<(const QLxBaseMsg& other) const {
  // Messages about the same entity are equivalent here even when their texts or severities differ.
  return std::strcmp(m_entityId, other.m_entityId) < 0;
}

void QLxBaseMsg::GetErrString(std::wstring& out) const {
  if (!(m_type == QLxMsgType())) {
    DWORD id = QLxResourceMapHandle::Get().GetResourceStringKey(m_type);
    if (id != 0) out = ZOx::LoadZOxMessage(id);
    // A typed message never falls back to its own text, even when its id is 0.
    return;
  }
  // This const call writes to the object's own buffer. An empty text also converts, since the NUL
  // counts as one character, and so sets out to empty.
  if (toWide(m_text, m_shownText, kTextCapacity)) out = m_shownText;
}

std::wstring QLxBaseMsg::GetErrTypeString() const {
  DWORD id = severityLabelId(m_severity);
  return id ? ZOx::LoadZOxMessage(id) : std::wstring();
}

void QLxBaseMsg::FormatErrString(std::wstring& out) {
  try {
    out = GetErrTypeString();
    std::wstring text;
    // GetErrString replaces its argument, so passing out directly would lose the label.
    GetErrString(text);
    out += text;
    if (std::strcmp(m_entityId, "unknown") != 0) {
      wchar_t entity[kTextCapacity];
      if (toWide(m_entityId, entity, kTextCapacity)) out += entity;
    }
    out += L'\n';
  } catch (...) {
    // A display line is best effort: keep what was built.
  }
}
