/*
 * Adds an error code and file name to the base exception.
 */
#include "platform/zep/FileException.h"

namespace ZEP {

// Code 2 gives the message "file error 2"; the name is kept apart in FileName().
FileException::FileException(FileErrorCodeEnum errorCode, const UTF16String& fileName, ComponentRoleEnum reporter)
    : Exception(reporter, "file error " + std::to_string(errorCode)), m_errorCode(errorCode), m_fileName(fileName) {}

FileException::~FileException() = default;

FileException* FileException::Clone() const { return new FileException(*this); }

}  // namespace ZEP
