#pragma once
// A message list: the messages of one result class, held by value in insertion
// order. Translators add errors, warnings and debug texts; the report and the
// translation-error collection take them out.
//  1. Add: AddError / AddWarning (typed, through the virtual AddResultMessage,
//     so a derived list sees every one), AddDebug, or copies of other messages.
//  2. Read: GetTransErrorList sorts by entity id and keeps the messages;
//     GetErrorList and GetErrors hand them over and leave the list empty.
#include <list>

#include "services/QLxBaseMsg.h"

class QLxErrorListBase {
 public:
  QLxErrorListBase(const QLxErrorListBase& other) = default;
  QLxErrorListBase& operator=(const QLxErrorListBase& other);
  virtual ~QLxErrorListBase() = default;

  // Appends a message of this list's class with that severity and code.
  virtual void AddResultMessage(QLxErrorClass::errorSeverity severity, int code, const char* entityId);
  virtual void AddDebug(const char* text, const char* entityId);
  virtual void AddError(int code, const char* entityId);
  virtual void AddWarning(int code, const char* entityId);

  // Appends a copy; the copy keeps its own type, whatever this list's class.
  void AddResultMessage(const QLxBaseMsg& message);
  void AppendErrors(const std::list<QLxBaseMsg>& messages);

  QLxErrorClass GetErrorClass() const { return m_errorClass; }
  std::list<QLxBaseMsg> GetErrorList();
  QLxErrorListBase GetErrors();
  // Sorted by entity id; equal ids keep their order.
  const std::list<QLxBaseMsg>& GetTransErrorList();

 protected:
  explicit QLxErrorListBase(const QLxErrorClass& errorClass) : m_errorClass(errorClass) {}

 private:
  QLxErrorClass m_errorClass;
  std::list<QLxBaseMsg> m_messages;
};
