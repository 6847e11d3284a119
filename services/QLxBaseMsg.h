#pragma once
// One message record: what a translation wants the user to see about one entity.
// It holds the entity id and its own text as 8-bit text in the thread's ANSI code
// page (each at most 255 characters; longer texts are not stored), a severity and
// a message type. A message with a type shows the localised text of the type's
// message id; a message without one shows its own text.
#include <string>

#include "services/QLxMsgType.h"

class QLxBaseMsg {
 public:
  static constexpr int kTextCapacity = 256;  // bytes, the terminating NUL included

  // Severity 0, no type, no text, entity id "unknown".
  QLxBaseMsg();
  // A debug message (severity 5, no type). An entity id of 256 characters or
  // more leaves both texts empty; a text of 256 or more leaves the text empty.
  QLxBaseMsg(const char* text, const char* entityId);
  // A typed message without text of its own.
  QLxBaseMsg(QLxErrorClass::errorSeverity severity, const QLxMsgType& type, const char* entityId);
  QLxBaseMsg(const QLxBaseMsg& other);
  QLxBaseMsg& operator=(const QLxBaseMsg& other);
  virtual ~QLxBaseMsg() = default;

  // By entity id, byte-wise.
  bool operator<(const QLxBaseMsg& other) const;

  const char* GetEntityId() const { return m_entityId; }
  QLxErrorClass::errorSeverity GetErrorSeverity() const { return m_severity; }
  int GetErrorCode() const { return m_type.GetErrorCode(); }
  const QLxMsgType& GetMsgType() const { return m_type; }
  const char* GetText() const { return m_text; }

  // The text to show: the localised text of a typed message (set only when its
  // type has a message id), or the message's own text converted to UTF-16 (set
  // only when it converts). Otherwise `out` is left as it was.
  void GetErrString(std::wstring& out) const;
  // The localised label of the severity; empty for 4 and unknown severities.
  std::wstring GetErrTypeString() const;
  // One display line: label, text, entity id (unless "unknown"), line feed,
  // with no separators. Never throws; on a failure `out` keeps what was built.
  void FormatErrString(std::wstring& out);

 private:
  char m_entityId[kTextCapacity] = {};
  QLxErrorClass::errorSeverity m_severity = QLxErrorClass::SeverityNone;
  QLxMsgType m_type;
  char m_text[kTextCapacity] = {};
  mutable wchar_t m_shownText[kTextCapacity] = {};
};
