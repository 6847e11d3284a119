#pragma once
// MFC's binary file on a Windows path, reached through the drive and share
// mapping (winfs::LinuxFileOf).
//  1. CFile file(path, CFile::modeWrite | CFile::modeNoTruncate) opens or throws
//     a CFileException* (catch it and call Delete()); Open(path, flags, &error)
//     answers FALSE and fills `error` instead.
//  2. Read, Write, GetLength; Write and Read throw CFileException* on failure.
//  3. Close(), or the destructor, closes it.
// How it differs from a plain Linux open, as the library relies on it:
//  - a file held open by another process (standin::HoldFileOpen) fails with
//    sharingViolation (Windows error 32), whatever the share flags ask, and is
//    never truncated;
//  - opening for writing, or creating, never follows a symbolic link in the last
//    place of the path (accessDenied);
//  - only a regular file opens: a folder, FIFO or device is accessDenied
//    (Windows error 5) at once, never a blocked call; a path whose drive or
//    share is not mapped, or with a character no Windows name may hold, is
//    badPath (error 3); a missing file is fileNotFound (error 2);
//  - created files get mode 0666 less the process's umask.
// standin::FailNext("CFile::Open") makes the next open fail with
// genericException.
#include "platform/mfc/CFileException.h"
#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };

  CFile() = default;
  CFile(LPCTSTR fileName, UINT openFlags);
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
  virtual void Close();
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG GetLength() const;
  CString GetFilePath() const { return m_path; }
  bool IsOpen() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
  CString m_path;
};
