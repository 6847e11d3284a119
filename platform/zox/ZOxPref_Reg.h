#pragma once
// The utility library's typed access to registry values, one overload per value
// kind. Each kind has its registry type: bool and long REG_DWORD, 64-bit integer
// REG_QWORD, text REG_SZ, double REG_BINARY (its 8 bytes). A read fails when the
// value is absent or stored with another type (or size), and then leaves the
// output alone.
#include <string>

#include "platform/mfc/CString.h"
#include "platform/win/Registry.h"

class ZOxPref_Reg {
 public:
  static bool Read(HKEY key, const wchar_t* name, bool& value);
  static bool Read(HKEY key, const wchar_t* name, LONG& value);
  static bool Read(HKEY key, const wchar_t* name, LONGLONG& value);
  static bool Read(HKEY key, const wchar_t* name, CString& value);
  static bool Read(HKEY key, const wchar_t* name, double& value);

  static bool Write(HKEY key, const wchar_t* name, bool value);
  static bool Write(HKEY key, const wchar_t* name, LONG value);
  static bool Write(HKEY key, const wchar_t* name, LONGLONG value);
  static bool Write(HKEY key, const wchar_t* name, const CString& value);
  static bool Write(HKEY key, const wchar_t* name, double value);
};
