#pragma once
// MFC's file exception: why a file operation failed (m_cause, one of the causes
// below), the operating system's error code (m_lOsError, a Windows error such
// as 32 for a sharing violation; -1 when there is none) and the file's path.
// AfxThrowFileException makes one on the heap and throws its pointer.
#include "platform/mfc/CException.h"
#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

class CFileException : public CException {
 public:
  enum {
    none = 0,
    genericException = 1,
    fileNotFound = 2,
    badPath = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    invalidFile = 6,
    removeCurrentDir = 7,
    directoryFull = 8,
    badSeek = 9,
    hardIO = 10,
    sharingViolation = 11,
    lockViolation = 12,
    diskFull = 13,
    endOfFile = 14,
  };

  explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
