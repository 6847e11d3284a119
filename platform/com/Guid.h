#pragma once
// GUIDs: the 16-byte ids of COM classes (CLSID) and interfaces (IID).
// Write a literal as "88D96A06-F192-11D4-A65F-0040963251E5"_guid (braces
// optional); a malformed literal does not compile. StringFromGUID2 and
// CLSIDFromString convert to and from the registry form
// "{88D96A06-F192-11D4-A65F-0040963251E5}" (upper-case hexadecimal).
#include <compare>
#include <cstddef>
#include <string_view>

#include "platform/com/ComTypes.h"

struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];

  friend constexpr bool operator==(const GUID&, const GUID&) = default;
  friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LPCLSID = CLSID*;

inline constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
inline constexpr bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
inline constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

namespace comdetail {

template <class Char>
constexpr int HexValue(Char c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a') + 10;
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A') + 10;
  return -1;
}

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", in braces when `braced`.
template <class Char>
constexpr bool ParseGuid(std::basic_string_view<Char> text, bool braced, GUID& out) {
  if (braced) {
    if (text.size() != 38 || text.front() != '{' || text.back() != '}') return false;
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return false;
  std::uint8_t bytes[16] = {};
  std::size_t at = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    if (at == 8 || at == 13 || at == 18 || at == 23) {
      if (text[at] != '-') return false;
      ++at;
    }
    const int high = HexValue(text[at]);
    const int low = HexValue(text[at + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    at += 2;
  }
  out.Data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
              (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
  out.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  out.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (std::size_t i = 0; i < 8; ++i) out.Data4[i] = bytes[8 + i];
  return true;
}

}  // namespace comdetail

consteval GUID operator""_guid(const char* text, std::size_t length) {
  GUID id{};
  std::string_view view(text, length);
  const bool braced = !view.empty() && view.front() == '{';
  if (!comdetail::ParseGuid(view, braced, id)) throw "malformed GUID literal";
  return id;
}

inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};

// Writes the registry form with its terminating NUL; returns the characters
// written (39, the NUL included), or 0 when `cchMax` is too small.
int StringFromGUID2(REFGUID id, LPOLESTR text, int cchMax);
// Reads the registry form (braces required); CO_E_CLASSSTRING otherwise. A
// null text reads as GUID_NULL.
HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID id);
