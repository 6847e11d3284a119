#pragma once
// A result class: a small number that names one family of result codes, so that
// (class, code) pairs from different sources never collide. Default construction
// hands out the next number of a process-wide counter that starts at 1; the
// module takes 1 for the kernel converter and 2 for the translation result at
// static initialisation, before anyone else can.
#include <cstdint>

class QLxErrorClass {
 public:
  // Message severities; the values are those of the kernel's import severity,
  // which kernel results hand through unchanged.
  enum errorSeverity : std::int32_t {
    SeverityNone = 0,            // a default-constructed message
    SeverityError = 1,           // AddError
    SeverityWarning = 2,         // AddWarning
    SeverityMessage = 3,         // handed through from the kernel or the framework
    SeverityNeverReported = 4,   // skipped by the collection and the report
    SeverityDebug = 5,           // shown only when diagnostics are switched on
  };

  QLxErrorClass() : m_errorClass(m_nextErrorClass++) {}
  explicit QLxErrorClass(int errorClass) : m_errorClass(errorClass) {}

  int ErrorClass() const { return m_errorClass; }

  static std::int32_t m_nextErrorClass;

 private:
  std::int32_t m_errorClass;
};
