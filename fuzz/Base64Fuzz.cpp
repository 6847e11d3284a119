// QLxBase64 on any text: decoding agrees with a plain group-by-group decoder,
// a refused text leaves no data, and what DoEncode writes (the input bytes,
// with a line length taken from the first byte) decodes back whole.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "services/QLxBase64.h"

namespace {

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// The data of the text, nothing for a text that must fail. exact is false when
// padding stands inside a group ("A=BC"), where only the byte count is certain.
std::optional<std::vector<unsigned char>> Reference(const std::string& text, bool& exact) {
  exact = true;
  std::vector<unsigned char> out;
  char group[4];
  std::size_t held = 0;
  for (char c : text) {
    if (c == '\r' || c == '\n') continue;
    if (c != '=' && ValueOf(c) < 0) return std::nullopt;
    group[held++] = c;
    if (held < 4) continue;
    held = 0;
    std::uint32_t bits = 0;
    int pads = 0;
    for (int k = 0; k < 4; ++k) {
      pads += group[k] == '=';
      bits = bits << 6 | static_cast<std::uint32_t>(group[k] == '=' ? 0 : ValueOf(group[k]));
    }
    for (int k = 4 - pads; k < 4; ++k)
      if (group[k] != '=') exact = false;
    const int keep = pads == 0 ? 3 : pads == 1 ? 2 : pads == 2 ? 1 : 0;
    for (int k = 0; k < keep; ++k) out.push_back(static_cast<unsigned char>(bits >> (16 - 8 * k)));
    if (pads > 0) break;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);

  std::vector<unsigned char> decoded{0xA5, 0x5A};  // what a caller held before
  bool ok = false;
  try {
    ok = QLxBase64::DoDecode(text, decoded);
  } catch (...) {
    FUZZ_CHECK(!"DoDecode threw");
  }
  bool exact = true;
  const auto expected = Reference(text, exact);
  FUZZ_CHECK(ok == expected.has_value());
  if (!ok) {
    FUZZ_CHECK(decoded.empty());
  } else if (exact) {
    FUZZ_CHECK(decoded == *expected);
  } else {
    FUZZ_CHECK(decoded.size() == expected->size());
  }

  const std::vector<unsigned char> data(bytes, bytes + size);
  const std::size_t lineLength = size ? bytes[0] % 80 : 0;
  std::string encoded;
  try {
    encoded = QLxBase64::DoEncode(data, lineLength);
  } catch (...) {
    FUZZ_CHECK(!"DoEncode threw");
  }
  const bool broken = lineLength > 0 && lineLength % 4 == 0;
  std::size_t chars = 0, column = 0;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    if (encoded[i] == '\r') {
      FUZZ_CHECK(broken && column == lineLength && i + 2 < encoded.size() && encoded[i + 1] == '\n');
      ++i;
      column = 0;
      continue;
    }
    FUZZ_CHECK(encoded[i] == '=' || ValueOf(encoded[i]) >= 0);
    ++chars;
    ++column;
    FUZZ_CHECK(!broken || column <= lineLength);
  }
  FUZZ_CHECK(chars == (size + 2) / 3 * 4);
  std::vector<unsigned char> back{0x11};
  const bool backOk = QLxBase64::DoDecode(encoded, back);
  FUZZ_CHECK(backOk == !data.empty());
  FUZZ_CHECK(back == data);
  return 0;
}
