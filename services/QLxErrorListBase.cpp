/*
 * Collects messages of one class and gives them out, either emptying the list or as a sorted view.
 * Errors and warnings pass through the virtual AddResultMessage, while debug texts and ready-made
 * messages go straight into m_messages.
 */
#include "services/QLxErrorListBase.h"

#include <utility>

QLxErrorListBase& QLxErrorListBase::operator=(const QLxErrorListBase& other) {
  m_errorClass = other.m_errorClass;
  if (this != &other) m_messages = other.m_messages;
  return *this;
}

void QLxErrorListBase::AddResultMessage(QLxErrorClass::errorSeverity severity, int code,
                                        const char* entityId) {
  m_messages.emplace_back(severity, QLxMsgType(code, m_errorClass), entityId);
}

void QLxErrorListBase::AddDebug(const char* text, const char* entityId) {
  m_messages.emplace_back(text, entityId);
}

void QLxErrorListBase::AddError(int code, const char* entityId) {
  AddResultMessage(QLxErrorClass::SeverityError, code, entityId);
}

void QLxErrorListBase::AddWarning(int code, const char* entityId) {
  AddResultMessage(QLxErrorClass::SeverityWarning, code, entityId);
}

void QLxErrorListBase::AddResultMessage(const QLxBaseMsg& message) { m_messages.push_back(message); }

void QLxErrorListBase::AppendErrors(const std::list<QLxBaseMsg>& messages) {
  m_messages.insert(m_messages.end(), messages.begin(), messages.end());
}

std::list<QLxBaseMsg> QLxErrorListBase::GetErrorList() { return std::exchange(m_messages, {}); }

QLxErrorListBase QLxErrorListBase::GetErrors() {
  // The copy carries the error class along with the messages, which GetErrorList does not; this
  // list keeps its class and can be filled again.
  QLxErrorListBase copy(*this);
  m_messages.clear();
  return copy;
}

const std::list<QLxBaseMsg>& QLxErrorListBase::GetTransErrorList() {
  // The new order is lasting: a later GetErrorList hands the messages over sorted too.
  m_messages.sort();  // std::list::sort is stable
  return m_messages;
}
