#pragma once
// The utility library's 128-bit interface and class id, in the Windows GUID
// layout. Ids compare by value and order field by field, so they can key maps.
//
// Randomize fills the id with 128 random bits (a version-4 id): false, id
// unchanged, when no random source answers (standin::FailNext("ZOxGUID::Randomize")).
// GetName gives a compact text of all 128 bits: 25 characters of upper-case
// letters and digits (base 36, most significant first), usable as a file or
// folder name; two ids have the same name only when they are equal.
#include <compare>
#include <cstdint>
#include <string>

struct ZOxGUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];

  // The nil id (all bits 0).
  static const ZOxGUID c_nil;

  bool Randomize();
  std::wstring GetName() const;

  friend bool operator==(const ZOxGUID&, const ZOxGUID&) = default;
  friend auto operator<=>(const ZOxGUID&, const ZOxGUID&) = default;
};
