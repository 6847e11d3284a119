// The codec's text and data against OpenSSL's whole-block functions on the same
// bytes (one line of text): sizes around every step width and block ends, and
// large blocks.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "services/QLxBase64.h"

namespace {

std::vector<unsigned char> RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<unsigned char> bytes(size);
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(rng());
  return bytes;
}

std::string OpenSslEncode(const std::vector<unsigned char>& data) {
  std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                     static_cast<int>(data.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// OpenSSL keeps the zero bytes of padding; they are cut to the data's size.
std::vector<unsigned char> OpenSslDecode(const std::string& text, std::size_t size) {
  std::vector<unsigned char> data(text.size() / 4 * 3);
  const int length = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (length < 0) return {};
  data.resize(size);
  return data;
}

TEST(QLxBase64AgainstOpenSsl, TextAndDataAreIdentical) {
  std::vector<std::size_t> sizes;
  for (std::size_t n = 1; n <= 200; ++n) sizes.push_back(n);
  for (std::size_t n : {4095u, 4096u, 4097u, 65535u, 65536u, 65537u, 1048576u, 3145728u + 2u}) sizes.push_back(n);
  for (const std::size_t size : sizes) {
    SCOPED_TRACE(size);
    const std::vector<unsigned char> data = RandomBytes(size, static_cast<unsigned>(size));
    const std::string text = QLxBase64::DoEncode(data, 0);
    ASSERT_EQ(text, OpenSslEncode(data));
    std::vector<unsigned char> decoded;
    ASSERT_TRUE(QLxBase64::DoDecode(text, decoded));
    ASSERT_EQ(decoded, data);
    ASSERT_EQ(decoded, OpenSslDecode(text, size));
  }
}

// Every byte value in every position of a vector step.
TEST(QLxBase64AgainstOpenSsl, EveryByteInEveryPosition) {
  for (std::size_t position = 0; position < 48; ++position) {
    SCOPED_TRACE(position);
    for (int value = 0; value < 256; ++value) {
      std::vector<unsigned char> data(96, 0x5A);
      data[position] = static_cast<unsigned char>(value);
      const std::string text = QLxBase64::DoEncode(data, 0);
      ASSERT_EQ(text, OpenSslEncode(data));
      std::vector<unsigned char> decoded;
      ASSERT_TRUE(QLxBase64::DoDecode(text, decoded));
      ASSERT_EQ(decoded, data);
    }
  }
}

// Blocks whose text or data is large enough for the memory advice on results:
// the same text and data as OpenSSL's, lines that decode back, and a bad last
// character that still fails the whole decoding into a vector already used.
TEST(QLxBase64AgainstOpenSsl, LargeBlocks) {
  const struct {
    std::size_t size;
    std::size_t lineLength;
  } cases[] = {
      {(std::size_t{24} << 20) + 1, 0},   // text past 32 MiB, data below
      {(std::size_t{48} << 20) + 2, 0},   // both past 32 MiB
      {(std::size_t{40} << 20) + 1, 76},  // lines: room reserved beyond the data
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bytes " << c.size << " line " << c.lineLength);
    const std::vector<unsigned char> data = RandomBytes(c.size, static_cast<unsigned>(c.size));
    std::string text = QLxBase64::DoEncode(data, c.lineLength);
    if (c.lineLength == 0) {
      ASSERT_EQ(text, OpenSslEncode(data));
    }
    std::vector<unsigned char> decoded(data.size() / 2, 0xA5);
    ASSERT_TRUE(QLxBase64::DoDecode(text, decoded));
    ASSERT_EQ(decoded, data);
    text.back() = '*';
    ASSERT_FALSE(QLxBase64::DoDecode(text, decoded));
    ASSERT_TRUE(decoded.empty());
  }
}

}  // namespace
