#include "services/QLxBase64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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

// Several groups per step in the processor's vector registers, through the
// compiler's generic vectors, so the code names no instruction and stays
// portable. Only the little-endian layout is written out; elsewhere the
// word-wide steps below do all the work. On x86-64 the loops are also built for
// AVX2 and the better build is chosen when the library is loaded (the byte
// shuffles below are single instructions there). Not under ThreadSanitizer:
// the choice runs while the library is relocated, before the sanitizer's
// runtime is set up, and its instrumented code would crash there.
#if defined(__GNUC__) && !defined(__clang__)
constexpr bool kVectorSteps = kLittleEndian;
#else
constexpr bool kVectorSteps = false;
#endif

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define QLX_BASE64_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QLX_BASE64_CLONES
#endif

#if defined(__GNUC__) && !defined(__clang__)
using U8s = unsigned char __attribute__((vector_size(32)));
using S8s = signed char __attribute__((vector_size(32)));
using U16s = std::uint16_t __attribute__((vector_size(32)));
using U32s = std::uint32_t __attribute__((vector_size(32)));
using U64s = std::uint64_t __attribute__((vector_size(32)));

// 8 groups: 24 bytes (32 readable) into 32 characters.
inline void EncodeVectorStep(const unsigned char* in, char* out) {
  U8s bytes;
  std::memcpy(&bytes, in, 32);
  // Each 32-bit lane takes the bytes b0 b1 b2 of one group as b1 b0 b2 b1: then
  // every 6-bit value lies whole in one 16-bit half.
  const U8s spread = __builtin_shuffle(bytes, U8s{1,  0,  2,  1,  4,  3,  5,  4,  7,  6,  8,  7,  10, 9,  11, 10,
                                                     13, 12, 14, 13, 16, 15, 17, 16, 19, 18, 20, 19, 22, 21, 23, 22});
  const U32s x = reinterpret_cast<U32s>(spread);
  // Multiplies of the 16-bit halves shift each half by its own count: the
  // second and fourth values move up into bytes 1 and 3, and the third moves
  // to the top of its half, where it comes down with the first.
  const U16s halves = reinterpret_cast<U16s>(x);
  const U16s down = (halves * U16s{1, 16, 1, 16, 1, 16, 1, 16, 1, 16, 1, 16, 1, 16, 1, 16}) >> 10;
  const U16s up = reinterpret_cast<U16s>(x & 0x003F03F0u) *
                  U16s{16, 256, 16, 256, 16, 256, 16, 256, 16, 256, 16, 256, 16, 256, 16, 256};
  const U32s six = reinterpret_cast<U32s>(down | up);
  const S8s v = reinterpret_cast<S8s>(six);
  // 'A' + v, moved on past each range of the alphabet that v passes.
  const S8s shift = 65 + ((v > 25) & 6) - ((v > 51) & 75) - ((v == 62) & 15) - ((v == 63) & 12);
  const S8s chars = v + shift;
  std::memcpy(out, &chars, 32);
}

// 32 characters into 24 bytes (28 written); false when any of them is not of
// the alphabet, and then what was written is not to be kept.
inline bool DecodeVectorStep(const unsigned char* in, unsigned char* out) {
  U8s c;
  std::memcpy(&c, in, 32);
  // Where a character lies in a range, compared unsigned (as signed with the
  // top bit flipped), so that characters below the range wrap round past its
  // end. Upper case is folded onto lower case, and a lower-case letter then
  // comes 26 values later.
  const U8s letterAt = (c | 0x20) - 'a';
  const U8s digitAt = c - '0';
  const S8s letter = reinterpret_cast<S8s>(letterAt ^ 0x80) < -128 + 26;
  const S8s digit = reinterpret_cast<S8s>(digitAt ^ 0x80) < -128 + 10;
  const S8s plus = c == '+';
  const S8s slash = c == '/';
  const U8s lowerCase = reinterpret_cast<U8s>(reinterpret_cast<S8s>(c) > 'Z') & 26;
  const S8s values = (letter & reinterpret_cast<S8s>(letterAt + lowerCase)) |
                     (digit & reinterpret_cast<S8s>(digitAt + 52)) | (plus & 62) | (slash & 63);
  // Pairs of values into 12 bits, pairs of those into the 24 bits of a group,
  // whose bytes then go out high first. Shifting up first and then down drops
  // the neighbour's bits without a mask.
  const U16s pairs = reinterpret_cast<U16s>(values);
  const U16s twelve = ((pairs << 8) >> 2) | (pairs >> 8);
  const U32s quads = reinterpret_cast<U32s>(twelve);
  const U8s groups = reinterpret_cast<U8s>(((quads << 16) >> 4) | (quads >> 16));
  // Each half of 16 characters gives 12 bytes; the halves are stored apart.
  const U8s bytes = __builtin_shuffle(groups, U8s{2,  1,  0,  6,  5,  4,  10, 9,  8,  14, 13, 12, 3,  7,  11, 15,
                                                   18, 17, 16, 22, 21, 20, 26, 25, 24, 30, 29, 28, 19, 23, 27, 31});
  unsigned char halves[32];
  std::memcpy(halves, &bytes, 32);
  std::memcpy(out, halves, 16);
  std::memcpy(out + 12, halves + 16, 16);
  const U64s valid = reinterpret_cast<U64s>(letter | digit | plus | slash);
  return (valid[0] & valid[1] & valid[2] & valid[3]) == ~std::uint64_t{0};
}
#else
[[maybe_unused]] inline void EncodeVectorStep(const unsigned char*, char*) {}
[[maybe_unused]] inline bool DecodeVectorStep(const unsigned char*, unsigned char*) { return false; }
#endif

// Writes groups of 3 bytes as 4 characters each; end is the end of the whole
// input, which allows reading a little past the groups of one line.
QLX_BASE64_CLONES char* EncodeGroups(const unsigned char* in, const unsigned char* end, std::size_t groups, char* out) {
  if constexpr (kVectorSteps)
    for (; groups >= 8 && end - in >= 32; groups -= 8, in += 24, out += 32) EncodeVectorStep(in, out);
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

// Whole groups of alphabet characters from in, the bulk of any text, as long
// as out has room before limit; in stops at the first group holding anything
// else (or fewer than 4 characters left).
QLX_BASE64_CLONES unsigned char* DecodeGroups(const unsigned char*& from, const unsigned char* end, unsigned char* out,
                            const unsigned char* limit) {
  // A copy of the position, which the stores to out cannot alias.
  const unsigned char* in = from;
  if constexpr (kVectorSteps)
    for (; end - in >= 32 && limit - out >= 32; in += 32, out += 24)
      if (!DecodeVectorStep(in, out)) break;
  for (; end - in >= 8 && limit - out >= 8; in += 8, out += 6) {
    const std::uint32_t first = GroupBits(in);
    const std::uint32_t second = GroupBits(in + 4);
    if (((first | second) & kMarkers) != 0) break;
    StoreBigEndian(std::uint64_t{first} << 40 | std::uint64_t{second} << 16, out, 8);
  }
  for (; end - in >= 4 && limit - out >= 8; in += 4, out += 3) {
    const std::uint32_t bits = GroupBits(in);
    if ((bits & kMarkers) != 0) break;
    StoreBigEndian(std::uint64_t{bits} << 40, out, 8);
  }
  from = in;
  return out;
}

// The result is written once: pieces are made in a small buffer that stays in
// the cache and appended to the result, whose memory is reserved once. (Sizing
// the result first would fill it with zeros, a whole extra pass over memory
// that a large block touches for the first time.) Room hands out space for at
// least kRoom characters; a step may write up to kSlack past what it keeps.
template <class Result>
class Staging {
 public:
  using Char = std::remove_reference_t<decltype(*std::declval<Result&>().data())>;
  static constexpr std::size_t kRoom = 4096;
  static constexpr std::size_t kSlack = 32;

  explicit Staging(Result& result) : m_result(result) {}
  ~Staging() { Flush(); }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  Char* Room() {
    if (static_cast<std::size_t>(Limit() - m_end) < kRoom) Flush();
    return m_end;
  }
  // The end of the space a step may keep characters in.
  const Char* Limit() const { return m_buffer + kRoom * 2; }
  void Keep(Char* end) { m_end = end; }
  void Discard() { m_end = m_buffer; }
  void Flush() {
    // A string appends straight into its reserved memory.
    if constexpr (requires { m_result.append(m_buffer, std::size_t{0}); })
      m_result.append(m_buffer, static_cast<std::size_t>(m_end - m_buffer));
    else
      m_result.insert(m_result.end(), m_buffer, m_end);
    m_end = m_buffer;
  }

 private:
  Result& m_result;
  alignas(64) Char m_buffer[kRoom * 2 + kSlack];
  Char* m_end = m_buffer;
};

// Asks the kernel to back the whole 2 MiB spans of a large result's reserved
// memory with huge pages, so that writing it for the first time takes a few
// dozen page faults in place of tens of thousands (on a fresh 64 MiB block the
// faults cost several times the coding itself). It is advice only: no content
// changes, and a refusal or an older kernel leaves things as they were. Smaller
// results are left alone: below 32 MiB glibc may serve them from the heap that
// the rest of the process shares, while larger ones get mappings of their own
// that go away when they are freed.
constexpr std::size_t kHugeSpan = std::size_t{2} << 20;
constexpr std::size_t kAdviseFrom = std::size_t{32} << 20;

void AdviseLargeResult(const void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes < kAdviseFrom) return;
  const auto at = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t begin = (at + kHugeSpan - 1) & ~(kHugeSpan - 1);
  const std::uintptr_t end = (at + bytes) & ~(kHugeSpan - 1);
  if (end > begin) (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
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

  std::string text;
  if (groups == 0) return text;
  const std::size_t length = 4 * groups + 2 * breaks;
  text.reserve(length);
  AdviseLargeResult(text.data(), length);
  {
    Staging<std::string> stage(text);
    // Whole vector steps of 8 groups, so that without line breaks every step
    // stores to the staging buffer at a multiple of 32.
    constexpr std::size_t kPieceGroups = Staging<std::string>::kRoom / 4 - 8;
    const unsigned char* in = data.data();
    const unsigned char* const end = in + size;
    std::size_t groupsLeft = groups;
    std::size_t fullLeft = fullGroups;
    while (groupsLeft != 0) {
      std::size_t lineLeft = groupsPerLine != 0 ? std::min(groupsPerLine, groupsLeft) : groupsLeft;
      groupsLeft -= lineLeft;
      while (lineLeft != 0) {
        const std::size_t piece = std::min({lineLeft, fullLeft, kPieceGroups});
        char* out = stage.Room();
        if (piece == 0) {
          out = EncodeTail(in, tail, out);
          lineLeft = 0;
        } else {
          out = EncodeGroups(in, end, piece, out);
          in += 3 * piece;
          fullLeft -= piece;
          lineLeft -= piece;
        }
        stage.Keep(out);
      }
      if (groupsLeft != 0) {
        char* out = stage.Room();
        out[0] = '\r';
        out[1] = '\n';
        stage.Keep(out + 2);
      }
    }
  }
  return text;
}

bool QLxBase64::DoDecode(const std::string& text, std::vector<unsigned char>& data) {
  data.clear();
  const std::size_t size = text.size();
  if (size == 0) return false;
  data.reserve(size / 4 * 3);
  AdviseLargeResult(data.data(), size / 4 * 3);

  const unsigned char* in = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* const end = in + size;
  Staging<std::vector<unsigned char>> stage(data);
  std::uint32_t group = 0;
  std::size_t collected = 0;
  std::size_t pads = 0;
  while (in != end) {
    if (collected == 0) {
      // Line breaks between groups, then whole groups for as long as they come.
      while (in != end && kValues.at[0][*in] == kSkip) ++in;
      for (;;) {
        unsigned char* const from = stage.Room();
        const unsigned char* const at = in;
        stage.Keep(DecodeGroups(in, end, from, stage.Limit()));
        if (in == at || end - in < 4) break;
      }
      if (in == end) break;
    }
    const unsigned char c = *in++;
    std::uint32_t value = kValues.at[3][c];
    if (value == kSkip) continue;
    if (value == kBad) {
      stage.Discard();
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
      unsigned char* const out = stage.Room();
      StoreBigEndian(std::uint64_t{group} << 40, out, kept);
      stage.Keep(out + kept);
      if (pads != 0) break;
      group = 0;
      collected = 0;
    }
  }
  stage.Flush();
  return !data.empty();
}
