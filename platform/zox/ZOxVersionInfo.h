#pragma once
// The utility library's version record: major release, minor release and build
// number, with a flag the record is made with and keeps (its meaning is the
// utility library's; the translators only carry it). A plain value.
// Software(flag) is the version of the running host software (30.0.0 here until
// a test sets another with standin::SetSoftwareVersion).
#include "platform/win/WinTypes.h"

class ZOxVersionInfo {
 public:
  explicit ZOxVersionInfo(bool flag = true, DWORD majorRelease = 0, DWORD minorRelease = 0, DWORD buildNumber = 0)
      : m_flag(flag), m_major(majorRelease), m_minor(minorRelease), m_build(buildNumber) {}

  static ZOxVersionInfo Software(bool flag);

  DWORD MajorRelease() const { return m_major; }
  DWORD MinorRelease() const { return m_minor; }
  DWORD BuildNumber() const { return m_build; }
  bool Flag() const { return m_flag; }

  friend bool operator==(const ZOxVersionInfo&, const ZOxVersionInfo&) = default;

 private:
  bool m_flag;
  DWORD m_major;
  DWORD m_minor;
  DWORD m_build;
};
