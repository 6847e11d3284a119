/*
 * Reads and writes typed registry values, with the fixed-size kinds going through two shared
 * templates that copy raw bytes and text handled separately because its length varies. Each Write
 * overload stores the registry type that its Read counterpart demands, so the two must be changed
 * together.
 */
#include "platform/zox/ZOxPref_Reg.h"

#include <cstring>
#include <vector>

namespace {

// Reads into a local first, so a failed query or a mismatch never reaches the output. The size
// check is needed as well as the type check: a REG_BINARY value of 4 bytes would fit the buffer of
// a double and the query would succeed.
template <class T>
bool readFixed(HKEY key, const wchar_t* name, DWORD wantedType, T& out) {
  DWORD type = REG_NONE, size = sizeof(T);
  T value{};
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
    return false;
  if (type != wantedType || size != sizeof(T)) return false;
  out = value;
  return true;
}

template <class T>
bool writeFixed(HKEY key, const wchar_t* name, DWORD type, const T& value) {
  return RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(&value), sizeof(T)) == ERROR_SUCCESS;
}

}  // namespace

bool ZOxPref_Reg::Read(HKEY key, const wchar_t* name, bool& value) {
  DWORD stored = 0;
  if (!readFixed(key, name, REG_DWORD, stored)) return false;
  // Any stored number other than 0 reads as true, although Write stores just 0 or 1.
  value = stored != 0;
  return true;
}

bool ZOxPref_Reg::Read(HKEY key, const wchar_t* name, LONG& value) {
  return readFixed(key, name, REG_DWORD, value);
}

bool ZOxPref_Reg::Read(HKEY key, const wchar_t* name, LONGLONG& value) {
  return readFixed(key, name, REG_QWORD, value);
}

bool ZOxPref_Reg::Read(HKEY key, const wchar_t* name, double& value) {
  return readFixed(key, name, REG_BINARY, value);
}

bool ZOxPref_Reg::Read(HKEY key, const wchar_t* name, CString& value) {
  DWORD type = REG_NONE, size = 0;
  // The first query passes no buffer and fetches only type and size; a byte count that is no whole
  // number of characters is refused.
  if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ ||
      size % sizeof(wchar_t) != 0)
    return false;
  // The extra element stays zero because size does not include it, so text stored without a
  // terminator still ends properly.
  std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
    return false;
  value = CString(text.data());  // up to the first NUL
  return true;
}

bool ZOxPref_Reg::Write(HKEY key, const wchar_t* name, bool value) {
  return writeFixed(key, name, REG_DWORD, static_cast<DWORD>(value ? 1 : 0));
}

bool ZOxPref_Reg::Write(HKEY key, const wchar_t* name, LONG value) {
  return writeFixed(key, name, REG_DWORD, value);
}

bool ZOxPref_Reg::Write(HKEY key, const wchar_t* name, LONGLONG value) {
  return writeFixed(key, name, REG_QWORD, value);
}

bool ZOxPref_Reg::Write(HKEY key, const wchar_t* name, double value) {
  return writeFixed(key, name, REG_BINARY, value);
}

bool ZOxPref_Reg::Write(HKEY key, const wchar_t* name, const CString& value) {
  // The terminator is stored too: "abc" takes 4 * sizeof(wchar_t) bytes.
  auto bytes = static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()), bytes) ==
         ERROR_SUCCESS;
}
