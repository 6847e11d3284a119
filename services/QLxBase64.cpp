#include "services/QLxBase64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Loads and stores of several bytes at once take a byte swap to put the first
// byte in memory at the top of a word; without a byte swap (big-endian) they
// are plain.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

std::uint64_t Load64BigEndian(const unsigned char* in) {
  std::uint64_t w;
  std::memcpy(&w, in, 8);
  if constexpr (kLittleEndian) w = __builtin_bswap64(w);
  return w;
}

void StoreBigEndian(std::uint64_t w, unsigned char* out, std::size_t count) {
  if constexpr (kLittleEndian) w = __builtin_bswap64(w);
  std::memcpy(out, &w, count);
}

// The two characters of every 12-bit value as they lie in memory, so a group
// of 3 bytes takes two look-ups.
struct PairTable {
  std::array<std::uint16_t, 4096> pairs{};
  constexpr PairTable() {
    for (std::size_t v = 0; v < 4096; ++v) {
      const auto first = static_cast<std::uint16_t>(static_cast<unsigned char>(kAlphabet[v >> 6]));
      const auto second = static_cast<std::uint16_t>(static_cast<unsigned char>(kAlphabet[v & 0x3F]));
      pairs[v] = static_cast<std::uint16_t>(kLittleEndian ? first | second << 8 : first << 8 | second);
    }
  }
};
constexpr PairTable kPairs;

// The values of the characters, one table per position in a group, already
// shifted into place: OR-ing four look-ups gives the 24 bits of the group.
// Markers lie above bit 24, so one test tells whether a group holds anything
// but alphabet characters.
constexpr std::uint32_t kPad = 1u << 24;
constexpr std::uint32_t kSkip = 1u << 25;
constexpr std::uint32_t kBad = 1u << 26;
constexpr std::uint32_t kMarkers = kPad | kSkip | kBad;

struct ValueTables {
  std::array<std::array<std::uint32_t, 256>, 4> at{};
  constexpr ValueTables() {
    for (std::size_t pos = 0; pos < 4; ++pos) {
      at[pos].fill(kBad);
      for (std::uint32_t v = 0; v < 64; ++v)
        at[pos][static_cast<unsigned char>(kAlphabet[v])] = v << (6 * (3 - pos));
      at[pos]['='] = kPad;
      at[pos]['\r'] = kSkip;
      at[pos]['\n'] = kSkip;
    }
  }
};
constexpr ValueTables kValues;

std::uint32_t GroupBits(const unsigned char* in) {
  return kValues.at[0][in[0]] | kValues.at[1][in[1]] | kValues.at[2][in[2]] | kValues.at[3][in[3]];
}

// Writes groups of 3 bytes as 4 characters each; end is the end of the whole
// input, which allows reading a little past the groups of one line.
char* EncodeGroups(const unsigned char* in, const unsigned char* end, std::size_t groups, char* out) {
  for (; groups >= 2 && end - in >= 8; groups -= 2, in += 6, out += 8) {
    const std::uint64_t w = Load64BigEndian(in);
    const std::uint64_t chars = std::uint64_t{kPairs.pairs[w >> 52]} << (kLittleEndian ? 0 : 48) |
                                std::uint64_t{kPairs.pairs[(w >> 40) & 0xFFF]} << (kLittleEndian ? 16 : 32) |
                                std::uint64_t{kPairs.pairs[(w >> 28) & 0xFFF]} << (kLittleEndian ? 32 : 16) |
                                std::uint64_t{kPairs.pairs[(w >> 16) & 0xFFF]} << (kLittleEndian ? 48 : 0);
    std::memcpy(out, &chars, 8);
  }
  for (; groups != 0; --groups, in += 3, out += 4) {
    const std::uint32_t w = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
    std::memcpy(out, &kPairs.pairs[w >> 12], 2);
    std::memcpy(out + 2, &kPairs.pairs[w & 0xFFF], 2);
  }
  return out;
}

// The last 1 or 2 bytes, padded with zero bits and then with "=".
char* EncodeTail(const unsigned char* in, std::size_t count, char* out) {
  const std::uint32_t w = (std::uint32_t{in[0]} << 16) | (count == 2 ? std::uint32_t{in[1]} << 8 : 0);
  out[0] = kAlphabet[w >> 18];
  out[1] = kAlphabet[(w >> 12) & 0x3F];
  out[2] = count == 2 ? kAlphabet[(w >> 6) & 0x3F] : '=';
  out[3] = '=';
  return out + 4;
}

}  // namespace

std::string QLxBase64::DoEncode(const std::vector<unsigned char>& data, size_t lineLength) {
  const std::size_t size = data.size();
  const std::size_t fullGroups = size / 3;
  const std::size_t tail = size % 3;
  const std::size_t groups = fullGroups + (tail != 0);
  // Lines hold whole groups, so only a multiple of 4 is ever reached exactly.
  const std::size_t groupsPerLine = lineLength % 4 == 0 ? lineLength / 4 : 0;
  const std::size_t breaks = groupsPerLine != 0 && groups != 0 ? (groups - 1) / groupsPerLine : 0;

  std::string text(4 * groups + 2 * breaks, '\0');
  if (groups == 0) return text;
  const unsigned char* in = data.data();
  const unsigned char* const end = in + size;
  char* out = text.data();
  std::size_t groupsLeft = groups;
  std::size_t fullLeft = fullGroups;
  while (groupsLeft != 0) {
    const std::size_t lineGroups = groupsPerLine != 0 ? std::min(groupsPerLine, groupsLeft) : groupsLeft;
    const std::size_t full = std::min(lineGroups, fullLeft);
    out = EncodeGroups(in, end, full, out);
    in += 3 * full;
    fullLeft -= full;
    if (full < lineGroups) out = EncodeTail(in, tail, out);
    groupsLeft -= lineGroups;
    if (groupsLeft != 0) {
      out[0] = '\r';
      out[1] = '\n';
      out += 2;
    }
  }
  return text;
}

bool QLxBase64::DoDecode(const std::string& text, std::vector<unsigned char>& data) {
  data.clear();
  const std::size_t size = text.size();
  if (size == 0) return false;
  data.resize(size / 4 * 3 + (size % 4 != 0 ? 3 : 0));

  const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* const end = in + size;
  unsigned char* out = data.data();
  std::uint32_t group = 0;
  std::size_t collected = 0;
  std::size_t pads = 0;
  while (in != end) {
    if (collected == 0) {
      // Line breaks between groups, then whole groups of alphabet characters,
      // the bulk of any text: two at a time, then one.
      while (in != end && kValues.at[0][*in] == kSkip) ++in;
      for (; end - in >= 8; in += 8, out += 6) {
        const std::uint32_t first = GroupBits(in);
        const std::uint32_t second = GroupBits(in + 4);
        if (((first | second) & kMarkers) != 0) break;
        StoreBigEndian(std::uint64_t{first} << 40 | std::uint64_t{second} << 16, out, 6);
      }
      if (end - in >= 4) {
        const std::uint32_t bits = GroupBits(in);
        if ((bits & kMarkers) == 0) {
          StoreBigEndian(std::uint64_t{bits} << 40, out, 3);
          in += 4;
          out += 3;
          continue;
        }
      }
      if (in == end) break;
    }
    const unsigned char c = *in++;
    std::uint32_t value = kValues.at[3][c];
    if (value == kSkip) continue;
    if (value == kBad) {
      data.clear();
      return false;
    }
    if (value == kPad) {
      ++pads;
      value = 0;
    }
    group = (group << 6) | value;
    if (++collected == 4) {
      const std::size_t kept = pads < 3 ? 3 - pads : 0;
      StoreBigEndian(std::uint64_t{group} << 40, out, kept);
      out += kept;
      if (pads != 0) break;
      group = 0;
      collected = 0;
    }
  }
  data.resize(static_cast<std::size_t>(out - data.data()));
  return !data.empty();
}
