#include "services/QLxBase64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/AdvisedForHugePages.h"
namespace {

using Bytes = std::vector<unsigned char>;

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Reference codec, bit by bit: no tables, no groups, so it shares no shortcut
// with the library's.
std::string RefEncode(const Bytes& data, std::size_t lineLength) {
  std::string flat;
  unsigned bits = 0;
  int held = 0;
  for (unsigned char byte : data) {
    for (int i = 7; i >= 0; --i) {
      bits = (bits << 1) | ((byte >> i) & 1u);
      if (++held == 6) {
        flat += kAlphabet[bits];
        bits = 0;
        held = 0;
      }
    }
  }
  if (held != 0) flat += kAlphabet[bits << (6 - held)];
  while (flat.size() % 4 != 0) flat += '=';
  if (lineLength == 0 || lineLength % 4 != 0) return flat;
  std::string lines;
  for (std::size_t i = 0; i < flat.size(); i += lineLength) {
    if (i != 0) lines += "\r\n";
    lines += flat.substr(i, lineLength);
  }
  return lines;
}

// Decodes well-formed text (padding only at the end of a group).
Bytes RefDecode(const std::string& text) {
  std::string chars;
  for (char c : text)
    if (c != '\r' && c != '\n') chars += c;
  chars.resize(chars.size() / 4 * 4);
  Bytes out;
  unsigned bits = 0;
  int held = 0;
  for (char c : chars) {
    if (c == '=') break;  // the rest of a padded group holds no whole byte
    const std::size_t v = kAlphabet.find(c);
    for (int i = 5; i >= 0; --i) {
      bits = (bits << 1) | ((v >> i) & 1u);
      if (++held == 8) {
        out.push_back(static_cast<unsigned char>(bits));
        bits = 0;
        held = 0;
      }
    }
  }
  return out;
}

Bytes RandomBytes(std::mt19937& rng, std::size_t n) {
  std::uniform_int_distribution<int> byte(0, 255);
  Bytes data(n);
  for (unsigned char& b : data) b = static_cast<unsigned char>(byte(rng));
  return data;
}

struct EncodeCase {
  Bytes data;
  std::size_t lineLength;
  std::string text;
};

TEST(QLxBase64, EncodeCases) {
  const EncodeCase cases[] = {
      {{}, 0, ""},
      {{}, 76, ""},
      {B("a"), 0, "YQ=="},
      {B("ab"), 0, "YWI="},
      {B("abc"), 0, "YWJj"},
      {B("abcd"), 0, "YWJjZA=="},
      {{0x00, 0x00, 0x00}, 0, "AAAA"},
      {{0xFF, 0xFF, 0xFF}, 0, "////"},
      {{0xFB, 0xEF, 0xBE}, 0, "++++"},
      {{0xFF}, 0, "/w=="},
      {{0xFF, 0xFE}, 0, "//4="},
      // A break only between lines of exactly the line length.
      {B("abc"), 4, "YWJj"},
      {B("abcd"), 4, "YWJj\r\nZA=="},
      {B("abcdef"), 4, "YWJj\r\nZGVm"},
      {B("abcdef"), 8, "YWJjZGVm"},
      {B("abcdefg"), 8, "YWJjZGVm\r\nZw=="},
      // Lines never reach a length that is not a multiple of 4: one line, and
      // exactly the characters written.
      {B("abcdef"), 6, "YWJjZGVm"},
      {B("abcdefg"), 3, "YWJjZGVmZw=="},
      {B("abcdefg"), 5, "YWJjZGVmZw=="},
      {B("abcdefg"), 1, "YWJjZGVmZw=="},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "bytes " << c.data.size() << " line " << c.lineLength);
    EXPECT_EQ(QLxBase64::DoEncode(c.data, c.lineLength), c.text);
  }
}

TEST(QLxBase64, LineLength76BreaksOnlyAfterFullLinesWithMoreToCome) {
  std::vector<std::size_t> lines1000(17, 76);  // 1000 bytes: 1336 characters
  lines1000.push_back(44);
  const struct {
    std::size_t bytes;
    std::vector<std::size_t> lines;  // the length of each line
  } cases[] = {
      {56, {76}}, {57, {76}}, {58, {76, 4}}, {114, {76, 76}}, {115, {76, 76, 4}}, {1000, lines1000},
  };
  std::mt19937 rng(76);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bytes " << c.bytes);
    const std::string text = QLxBase64::DoEncode(RandomBytes(rng, c.bytes), 76);
    std::vector<std::size_t> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
      lines.push_back(at - start);
    lines.push_back(text.size() - start);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r') + std::count(text.begin(), text.end(), '\n'),
              2 * static_cast<std::ptrdiff_t>(c.lines.size() - 1));
  }
}

TEST(QLxBase64, LineLengthsThatAreNotMultiplesOf4NeverBreak) {
  std::mt19937 rng(4);
  const Bytes data = RandomBytes(rng, 300);
  for (std::size_t lineLength : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 75u, 77u, 78u, 401u}) {
    SCOPED_TRACE(testing::Message() << "line " << lineLength);
    const std::string text = QLxBase64::DoEncode(data, lineLength);
    EXPECT_EQ(text.size(), 400u);
    EXPECT_EQ(text.find_first_not_of(kAlphabet + "="), std::string::npos);
  }
}

struct DecodeCase {
  std::string text;
  bool ok;
  Bytes data;
};

TEST(QLxBase64, DecodeCases) {
  const DecodeCase cases[] = {
      {"YWJj", true, B("abc")},
      {"YWI=", true, B("ab")},
      {"YQ==", true, B("a")},
      {"//4=", true, {0xFF, 0xFE}},
      // CR and LF are skipped anywhere.
      {"YWJj\r\nZA==", true, B("abcd")},
      {"\r\n\r\nY\rW\nJ\r\nj\n", true, B("abc")},
      {"YQ=\r\n=", true, B("a")},
      // Decoding ends after the first group with padding; what follows is not read.
      {"YQ==YWJj", true, B("a")},
      {"YWI=*not base64*", true, B("ab")},
      {"YWJjYQ==\r\nYWJj", true, B("abca")},
      // The count of "=" in a group says how many of its bytes are kept.
      {"YW=j", true, {0x61, 0x60}},
      {"YWJj====YWJj", true, B("abc")},
      {"YWJjY===", true, B("abc")},
      // An incomplete last group is dropped.
      {"YWJjY", true, B("abc")},
      {"YWJjYQ=", true, B("abc")},
      {"YWJjZA=\r\n", true, B("abc")},
      // No byte at all.
      {"", false, {}},
      {"\r\n", false, {}},
      {"YWJ", false, {}},
      {"YQ=", false, {}},
      {"====", false, {}},
      {"Y===YWJj", false, {}},
      // A character outside the alphabet before decoding ends.
      {"YW*j", false, {}},
      {"*YWJj", false, {}},
      {"YWJj*", false, {}},
      {"YWJjYWJjY*==", false, {}},
      {"YWJj YWJj", false, {}},
      {"YWJj\t", false, {}},
      {"YW-_", false, {}},
      {std::string("YWJj\0YWJj", 9), false, {}},
      {"YWJj\xC3\xA9", false, {}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
    Bytes data = B("stale");
    EXPECT_EQ(QLxBase64::DoDecode(c.text, data), c.ok);
    EXPECT_EQ(data, c.data);
  }
}

TEST(QLxBase64, EveryByteOutsideTheAlphabetPaddingCrAndLfFails) {
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    const bool allowed = kAlphabet.find(ch) != std::string::npos || ch == '=' || ch == '\r' || ch == '\n';
    SCOPED_TRACE(testing::Message() << "byte " << c);
    Bytes data = B("stale");
    const bool ok = QLxBase64::DoDecode("YWJj" + std::string(1, ch) + "YWJj", data);
    EXPECT_EQ(ok, allowed);
    EXPECT_EQ(data.empty(), !allowed);
  }
}

// The same in long text, where the bulk is decoded many characters at a time:
// every byte value at every position of a 96-character text.
TEST(QLxBase64, EveryByteAtEveryPositionOfLongText) {
  std::mt19937 rng(96);
  std::uniform_int_distribution<std::size_t> letter(0, 63);
  std::string clean;
  for (int i = 0; i < 96; ++i) clean += kAlphabet[letter(rng)];
  for (std::size_t position = 0; position < clean.size(); ++position) {
    for (int c = 0; c < 256; ++c) {
      const char ch = static_cast<char>(c);
      if (ch == '=') continue;  // padding ends the text early; cases above cover it
      const bool allowed = kAlphabet.find(ch) != std::string::npos || ch == '\r' || ch == '\n';
      SCOPED_TRACE(testing::Message() << "byte " << c << " at " << position);
      std::string text = clean;
      text[position] = ch;
      Bytes data = B("stale");
      ASSERT_EQ(QLxBase64::DoDecode(text, data), allowed);
      ASSERT_EQ(data, allowed ? RefDecode(text) : Bytes());
    }
  }
}

TEST(QLxBase64, RandomDataMatchesTheReferenceCodec) {
  std::mt19937 rng(20240611);
  for (std::size_t size = 0; size <= 300; ++size) {
    const Bytes data = RandomBytes(rng, size);
    for (std::size_t lineLength : {0u, 4u, 8u, 76u, 64u, 6u, 77u}) {
      SCOPED_TRACE(testing::Message() << "bytes " << size << " line " << lineLength);
      const std::string text = QLxBase64::DoEncode(data, lineLength);
      ASSERT_EQ(text, RefEncode(data, lineLength));
      ASSERT_EQ(RefDecode(text), data);
      Bytes decoded = B("stale");
      ASSERT_EQ(QLxBase64::DoDecode(text, decoded), size != 0);
      ASSERT_EQ(decoded, data);
    }
  }
}

// Random well-formed text, with CR and LF dropped in at random places, so that
// decoding switches between whole groups and single characters everywhere.
TEST(QLxBase64, RandomTextWithScatteredBreaksMatchesTheReferenceDecoder) {
  std::mt19937 rng(64);
  std::uniform_int_distribution<std::size_t> letter(0, 63);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t groups = round % 40;
    std::string text;
    for (std::size_t i = 0; i < 4 * groups; ++i) text += kAlphabet[letter(rng)];
    const std::size_t pads = std::min<std::size_t>(round % 5 == 1 ? 1 : round % 5 == 2 ? 2 : 0, text.size());
    text.replace(text.size() - pads, pads, pads, '=');
    if (round % 5 == 3) text += kAlphabet[letter(rng)];  // an incomplete last group
    std::string broken;
    for (char c : text) {
      while (percent(rng) < 15) broken += percent(rng) < 50 ? '\r' : '\n';
      broken += c;
    }
    SCOPED_TRACE(testing::Message() << "text \"" << broken << "\"");
    const Bytes expected = RefDecode(text);
    Bytes decoded = B("stale");
    ASSERT_EQ(QLxBase64::DoDecode(broken, decoded), !expected.empty());
    ASSERT_EQ(decoded, expected);
  }
}

#if defined(__linux__)
// Results of 32 MiB and more are advised for huge pages, smaller ones are left
// as the allocator gave them.
TEST(QLxBase64, OnlyLargeResultsAreAdvisedForHugePages) {
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
    GTEST_SKIP() << "the kernel has no transparent huge pages";
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  const struct {
    std::size_t bytes;
    bool textAdvised;
    bool dataAdvised;
  } cases[] = {
      {kMiB, false, false},
      {20 * kMiB, false, false},  // 26.7 MiB of text
      {27 * kMiB, true, false},   // 36 MiB of text
      {36 * kMiB, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bytes " << c.bytes);
    const Bytes data(c.bytes, 0xA7);
    const std::string text = QLxBase64::DoEncode(data, 0);
    EXPECT_EQ(AdvisedForHugePages(text.data() + text.size() / 2), c.textAdvised);
    Bytes decoded;
    ASSERT_TRUE(QLxBase64::DoDecode(text, decoded));
    EXPECT_EQ(AdvisedForHugePages(decoded.data() + decoded.size() / 2), c.dataAdvised);
    EXPECT_EQ(decoded, data);
  }
}
#endif

}  // namespace
