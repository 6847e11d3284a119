/*
 * Fills an id with random bits in the version-4 layout and renders an id as fixed-width base-36
 * text. Both work on the field values, so the name does not depend on the machine's byte order.
 */
#include "platform/zox/ZOxGUID.h"

#include <random>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

const ZOxGUID ZOxGUID::c_nil = {};

namespace {
const standin::detail::FailurePoint g_fails("ZOxGUID::Randomize");
}

bool ZOxGUID::Randomize() {
  if (standin::detail::ShouldFail("ZOxGUID::Randomize")) return false;
  std::random_device source;
  auto word = [&] { return static_cast<std::uint32_t>(source()); };
  Data1 = word();
  const std::uint32_t mid = word();
  Data2 = static_cast<std::uint16_t>(mid >> 16);
  // The top four bits become the version: low bits 0xABCD are stored as 0x4BCD.
  Data3 = static_cast<std::uint16_t>((mid & 0x0FFFu) | 0x4000u);
  for (int i = 0; i < 8; i += 4) {
    const std::uint32_t w = word();
    for (int b = 0; b < 4; ++b) Data4[i + b] = static_cast<std::uint8_t>(w >> (8 * b));
  }
  // The top two bits become the variant 10, so 0xFF turns into 0xBF.
  Data4[0] = static_cast<std::uint8_t>((Data4[0] & 0x3Fu) | 0x80u);
  return true;
}

std::wstring ZOxGUID::GetName() const {
  // The 128 bits as two 64-bit halves, divided by 36 digit by digit.
  std::uint64_t high = (static_cast<std::uint64_t>(Data1) << 32) | (static_cast<std::uint64_t>(Data2) << 16) | Data3;
  std::uint64_t low = 0;
  for (std::uint8_t byte : Data4) low = (low << 8) | byte;
  // 24 digits would not hold 128 bits; small values keep their leading zeros.
  constexpr int kDigits = 25;  // 36^25 > 2^128
  std::wstring name(kDigits, L'0');
  for (int i = kDigits - 1; i >= 0; --i) {
    // (high:low) / 36 with remainder, 32 bits at a time.
    std::uint64_t rem = 0;
    std::uint32_t parts[4] = {static_cast<std::uint32_t>(high >> 32), static_cast<std::uint32_t>(high),
                              static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(low)};
    for (std::uint32_t& part : parts) {
      // rem stays below 36, so each quotient fits 32 bits. An id of value 71 gives remainder 35
      // (Z), then 1, and the name ends in "1Z".
      const std::uint64_t value = (rem << 32) | part;
      part = static_cast<std::uint32_t>(value / 36);
      rem = value % 36;
    }
    high = (static_cast<std::uint64_t>(parts[0]) << 32) | parts[1];
    low = (static_cast<std::uint64_t>(parts[2]) << 32) | parts[3];
    name[static_cast<std::size_t>(i)] = static_cast<wchar_t>(rem < 10 ? L'0' + rem : L'A' + (rem - 10));
  }
  return name;
}
