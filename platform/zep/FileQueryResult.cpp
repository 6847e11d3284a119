/*
 * Holds four answers, each stored and read together with its status. Getters write the output even
 * when the status is unspecified, so a caller's earlier value is overwritten and the returned
 * status must be checked.
 */
#include "platform/zep/FileQueryResult.h"

namespace ZEP {

std::int32_t FileQueryResult::GetFirstValue(std::int32_t& value) const {
  value = m_firstValue;
  return m_firstStatus;
}

std::int32_t FileQueryResult::IsAssembly(std::int32_t& value) const {
  value = m_assembly;
  return m_assemblyStatus;
}

std::int32_t FileQueryResult::GetVersion(UTF16String& version) const {
  version = m_version;
  return m_versionStatus;
}

std::int32_t FileQueryResult::GetNewerVersion(UTF16String& text, std::int32_t& isNewer) const {
  text = m_newerVersionText;
  isNewer = m_newerVersion;
  return m_newerVersionStatus;
}

void FileQueryResult::SetFirstValue(std::int32_t value, std::int32_t status) {
  m_firstValue = value;
  m_firstStatus = status;
}

// With the default status, SetAssembly(0) means a known "no"; an answer never set also reads 0 but
// returns status 0.
void FileQueryResult::SetAssembly(std::int32_t value, std::int32_t status) {
  m_assembly = value;
  m_assemblyStatus = status;
}

void FileQueryResult::SetVersion(const UTF16String& version, std::int32_t status) {
  m_version = version;
  m_versionStatus = status;
}

void FileQueryResult::SetNewerVersion(const UTF16String& text, std::int32_t isNewer, std::int32_t status) {
  m_newerVersionText = text;
  m_newerVersion = isNewer;
  m_newerVersionStatus = status;
}

}  // namespace ZEP
