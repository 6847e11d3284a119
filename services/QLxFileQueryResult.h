#pragma once
// What the framework said about a file (ZEP::FileQueryResult), kept as a plain
// record: each answer with its 32-bit status, 1 meaning the value is specified.
// The newer-version text and flag share the status of the query that gave them.
// The first value is the framework's own; this library does not read it.
// A null framework result gives zeros and empty texts.
#include <cstdint>

#include "platform/zep/FileQueryResult.h"
#include "platform/zep/UTF16String.h"

class QLxFileQueryResult {
 public:
  explicit QLxFileQueryResult(const ZEP::FileQueryResult* query);
  QLxFileQueryResult(const QLxFileQueryResult&) = default;
  QLxFileQueryResult(QLxFileQueryResult&&) = default;
  QLxFileQueryResult& operator=(const QLxFileQueryResult&) = default;
  QLxFileQueryResult& operator=(QLxFileQueryResult&&) = default;
  ~QLxFileQueryResult() = default;

  std::int32_t GetFirstValue() const { return m_firstValue; }
  std::int32_t GetFirstValueStatus() const { return m_firstValueStatus; }
  std::int32_t GetAssembly() const { return m_assembly; }
  std::int32_t GetAssemblyStatus() const { return m_assemblyStatus; }
  const ZEP::UTF16String& GetVersion() const { return m_version; }
  std::int32_t GetVersionStatus() const { return m_versionStatus; }
  const ZEP::UTF16String& GetNewerVersionText() const { return m_newerVersionText; }
  std::int32_t GetNewerVersion() const { return m_newerVersion; }
  std::int32_t GetNewerVersionStatus() const { return m_newerVersionStatus; }

 private:
  std::int32_t m_firstValue = 0;
  std::int32_t m_firstValueStatus = 0;
  std::int32_t m_assembly = 0;
  std::int32_t m_assemblyStatus = 0;
  ZEP::UTF16String m_version;
  std::int32_t m_versionStatus = 0;
  ZEP::UTF16String m_newerVersionText;
  std::int32_t m_newerVersion = 0;
  std::int32_t m_newerVersionStatus = 0;
};
