#pragma once
// A problem with one file of the translation: missing, unreadable, of an
// unsupported version, ... The error code is the framework's number; only
// kFileNotFound (1, a referenced file that does not exist) is named here, the
// other numbers pass through as they are.
#include <cstdint>

#include "platform/zep/Exception.h"
#include "platform/zep/UTF16String.h"

namespace ZEP {

class FileException : public Exception {
 public:
  enum FileErrorCodeEnum : std::int32_t {
    kNoFileError = 0,
    kFileNotFound = 1,
  };

  FileException(FileErrorCodeEnum errorCode, const UTF16String& fileName,
                ComponentRoleEnum reporter = kComponentRoleUnknown);
  ~FileException() override;

  FileException* Clone() const override;

  FileErrorCodeEnum ErrorCode() const { return m_errorCode; }
  const UTF16String& FileName() const { return m_fileName; }

 private:
  FileErrorCodeEnum m_errorCode;
  UTF16String m_fileName;
};

}  // namespace ZEP
