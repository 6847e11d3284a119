#include "platform/zox/NQxXmlAttributeLimit.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>

#include "platform/zox/NQxXmlElement.h"

namespace {

// Whether the run of markup starting at the '<' at `at` counts more than
// `limit` attributes. The run ends at '>' outside quotes, at the next '<'
// (quoted or not), or where the bytes end; quoted values are skipped whole.
bool runExceeds(std::string_view bytes, std::size_t at, std::size_t limit) {
  const std::size_t end = std::min(bytes.find('<', at + 1), bytes.size());
  std::size_t count = 0;
  for (std::size_t i = at + 1; i < end; ++i) {
    const char c = bytes[i];
    if (c == '>') return false;
    if (c == '"' || c == '\'') {
      const std::size_t close = bytes.find(c, i + 1);
      if (close >= end) return false;
      i = close;
    } else if (c == '=' && ++count > limit) {
      return true;
    }
  }
  return false;
}

constexpr std::size_t kWindow = 1024;

// Whether the window of kWindow bytes holds no '<'; a loop the compiler
// vectorises (as it does not with a bool).
bool noOpening(const char* window) {
  unsigned char seen = 0;
  for (std::size_t i = 0; i < kWindow; ++i) seen |= static_cast<unsigned char>(window[i] == '<');
  return seen == 0;
}

// Whether some run of markup in bytes that are ASCII below 0x80 counts more
// than `limit` attributes.
bool exceeds(std::string_view bytes, std::size_t limit) {
  // A run that counts more than `limit` spans more than `limit` bytes without
  // a '<', so it covers at least one whole window of kWindow such bytes when
  // kWindow is at most a third of limit. Only the runs around such windows
  // are counted.
  const std::size_t size = bytes.size();
  if (size <= limit) return false;
  if (limit < 3 * kWindow) {
    for (std::size_t at = bytes.find('<'); at < size; at = bytes.find('<', at + 1))
      if (runExceeds(bytes, at, limit)) return true;
    return false;
  }
  std::size_t window = 0;
  while (window + kWindow <= size) {
    if (!noOpening(bytes.data() + window)) {
      window += kWindow;
      continue;
    }
    // The run holding this window starts at the last '<' before it (none:
    // the bytes there are no run) and ends before the next one.
    const std::size_t at = window == 0 ? std::string_view::npos : bytes.rfind('<', window - 1);
    if (at != std::string_view::npos && runExceeds(bytes, at, limit)) return true;
    const std::size_t next = bytes.find('<', window + kWindow);
    if (next == std::string_view::npos) break;
    window = next;
  }
  return false;
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The encoding the first bytes show, as libxml2 detects it; empty for bytes
// that start ASCII (the XML declaration then names the encoding).
std::string_view detectedEncoding(std::string_view bytes) {
  if (startsWith(bytes, std::string_view("\x00\x00\xFE\xFF", 4)) || startsWith(bytes, std::string_view("\x00\x00\x00<", 4)))
    return "UCS-4BE";
  if (startsWith(bytes, std::string_view("\xFF\xFE\x00\x00", 4)) || startsWith(bytes, std::string_view("<\x00\x00\x00", 4)))
    return "UCS-4LE";
  if (startsWith(bytes, "\xFE\xFF") || startsWith(bytes, std::string_view("\x00<\x00?", 4))) return "UTF-16BE";
  if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, std::string_view("<\x00?\x00", 4))) return "UTF-16LE";
  if (startsWith(bytes, "\x4C\x6F\xA7\x94")) return "IBM037";
  return {};
}

// The encoding an XML declaration at the start names, lower case; empty when
// there is none.
std::string declaredEncoding(std::string_view bytes) {
  if (startsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
  if (!startsWith(bytes, "<?xml")) return {};
  const std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at = declaration.find_first_of("\"'", at);
  if (at == std::string_view::npos) return {};
  const std::size_t end = declaration.find(declaration[at], at + 1);
  if (end == std::string_view::npos) return {};
  std::string name(declaration.substr(at + 1, end - at - 1));
  std::transform(name.begin(), name.end(), name.begin(), lowerAscii);
  return name;
}

// Encodings whose bytes below 0x80 are always the ASCII characters: the scan
// reads them as they are.
bool asciiBelow0x80(const std::string& name) {
  for (std::string_view prefix : {"utf-8", "utf8", "us-ascii", "ascii", "iso-8859-", "iso8859-", "iso_8859-",
                                  "latin", "windows-125", "cp125"})
    if (startsWith(name, prefix)) return true;
  return false;
}

// The bytes converted to UTF-8 from `encoding`, as far as they convert (libxml2
// stops where its conversion fails, too); nothing when the encoding is unknown.
std::optional<std::string> toUtf8(std::string_view bytes, const std::string& encoding) {
  iconv_t converter = iconv_open("UTF-8", encoding.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(bytes.size() * 3 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0 && iconv(converter, &in, &inLeft, &next, &outLeft) == static_cast<std::size_t>(-1)) {
    if (errno != E2BIG) break;
    const std::size_t used = static_cast<std::size_t>(next - out.data());
    out.resize(out.size() * 2);
    next = out.data() + used;
    outLeft = out.size() - used;
  }
  iconv_close(converter);
  out.resize(static_cast<std::size_t>(next - out.data()));
  return out;
}

}  // namespace

bool NQxXmlAttributeLimit::Check(std::string_view bytes, bool utf8, std::wstring& error) {
  const std::size_t limit = NQxXmlElement::kMaxAttributes;
  bool tooMany = false;
  std::string encoding = utf8 ? std::string() : std::string(detectedEncoding(bytes));
  if (!utf8 && encoding.empty()) encoding = declaredEncoding(bytes);
  if (encoding.empty() || asciiBelow0x80(encoding)) {
    tooMany = exceeds(bytes, limit);
  } else if (std::optional<std::string> converted = toUtf8(bytes, encoding)) {
    tooMany = exceeds(*converted, limit);
  } else {
    // An encoding iconv does not know: libxml2 refuses the document at its
    // declaration. The bytes are scanned as they are all the same.
    tooMany = exceeds(bytes, limit);
  }
  if (tooMany) error = L"an element has more than " + std::to_wstring(limit) + L" attributes";
  return !tooMany;
}
