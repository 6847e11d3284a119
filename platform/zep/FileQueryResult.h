#pragma once
// What a producer tells about its file before a translation (IProducer::QueryFile):
// four answers, each with a 32-bit status saying whether the producer could give
// it (kQueryStatusSpecified, 1) or not (0; the value is then 0 or empty). The
// newer-version text and flag come from one query and share its status.
//  - first value: a framework value whose meaning is the framework's own;
//  - assembly: non-zero when the file holds an assembly;
//  - version: the version text of the file ("Unknown Version" when the producer
//    cannot tell it);
//  - newer version: non-zero when the file comes from a newer release than the
//    reader, with a text naming that release.
// A plain value; the producer fills it with the setters.
#include <cstdint>

#include "platform/zep/UTF16String.h"

namespace ZEP {

inline constexpr std::int32_t kQueryStatusUnspecified = 0;
inline constexpr std::int32_t kQueryStatusSpecified = 1;

class FileQueryResult {
 public:
  // Each getter returns the status and writes the value.
  std::int32_t GetFirstValue(std::int32_t& value) const;
  std::int32_t IsAssembly(std::int32_t& value) const;
  std::int32_t GetVersion(UTF16String& version) const;
  std::int32_t GetNewerVersion(UTF16String& text, std::int32_t& isNewer) const;

  void SetFirstValue(std::int32_t value, std::int32_t status = kQueryStatusSpecified);
  void SetAssembly(std::int32_t value, std::int32_t status = kQueryStatusSpecified);
  void SetVersion(const UTF16String& version, std::int32_t status = kQueryStatusSpecified);
  void SetNewerVersion(const UTF16String& text, std::int32_t isNewer,
                       std::int32_t status = kQueryStatusSpecified);

 private:
  std::int32_t m_firstValue = 0;
  std::int32_t m_firstStatus = kQueryStatusUnspecified;
  std::int32_t m_assembly = 0;
  std::int32_t m_assemblyStatus = kQueryStatusUnspecified;
  UTF16String m_version;
  std::int32_t m_versionStatus = kQueryStatusUnspecified;
  UTF16String m_newerVersionText;
  std::int32_t m_newerVersion = 0;
  std::int32_t m_newerVersionStatus = kQueryStatusUnspecified;
};

}  // namespace ZEP
