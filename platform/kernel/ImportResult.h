#pragma once
// One message of the kernel's importer: a severity, the kernel's error code,
// the id of the entity concerned and, for debug output, a text. A plain value
// record; a test fills it through the constructor or the setters.
//
// GetDebugString is null unless a debug text was set (an empty text is not
// null); GetEntityId is never null (empty until set).
#include <optional>
#include <string>

#include "platform/kernel/ImportErrorSeverity.h"

class ImportResult {
 public:
  ImportResult() = default;
  ImportResult(Import::ImportErrorSeverity severity, int errorCode, std::string entityId)
      : m_severity(severity), m_errorCode(errorCode), m_entityId(std::move(entityId)) {}

  const char* GetDebugString() const { return m_debugString ? m_debugString->c_str() : nullptr; }
  Import::ImportErrorSeverity GetErrType() const { return m_severity; }
  const char* GetEntityId() const { return m_entityId.c_str(); }
  int GetErrorCode() const { return m_errorCode; }

  void SetDebugString(std::string text) { m_debugString = std::move(text); }
  void ClearDebugString() { m_debugString.reset(); }
  void SetErrType(Import::ImportErrorSeverity severity) { m_severity = severity; }
  void SetEntityId(std::string entityId) { m_entityId = std::move(entityId); }
  void SetErrorCode(int errorCode) { m_errorCode = errorCode; }

 private:
  Import::ImportErrorSeverity m_severity = Import::kSeverityNone;
  int m_errorCode = 0;
  std::string m_entityId;
  std::optional<std::string> m_debugString;
};
