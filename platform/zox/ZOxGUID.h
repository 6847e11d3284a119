#pragma once
// The utility library's 128-bit interface and class id, in the Windows GUID
// layout. Ids compare by value and order field by field, so they can key maps.
#include <compare>
#include <cstdint>

struct ZOxGUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];

  friend bool operator==(const ZOxGUID&, const ZOxGUID&) = default;
  friend auto operator<=>(const ZOxGUID&, const ZOxGUID&) = default;
};
