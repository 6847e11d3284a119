// The first, line-based form of the registry file, read only to move it to
// JSON: a line "qlx-registry 1", then lines "key A/B/C" (names percent-encoded
// UTF-8, a lone "%" the empty name) each followed by the key's
// "value <name> <type> <hex bytes or ->" lines.
#include <sstream>
#include <string>

#include "platform/win/RegistryFormat.h"

namespace registry {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool decode(std::string_view text, std::wstring& out) {
  if (text == "%") {
    out.clear();
    return true;
  }
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      bytes += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return false;
    bytes += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return FromUtf8(bytes, out) && IsStorableName(out);
}

// The key that a "key" line names, made on the way; null when the path is
// damaged or deeper than a tree may be.
Key* keyOf(Key& root, std::string_view path) {
  Key* key = &root;
  std::size_t depth = 0;
  std::wstring name;
  for (std::size_t start = 0;;) {
    std::size_t slash = path.find('/', start);
    if (++depth > kMaxDepth || !decode(path.substr(start, slash - start), name) || name.empty() ||
        name.find(L'\\') != std::wstring::npos)
      return nullptr;
    key = Child(*key, name, true);
    if (slash == std::string_view::npos) return key;
    start = slash + 1;
  }
}

}  // namespace

std::unique_ptr<Key> FromLineText(std::string_view text) {
  std::istringstream in{std::string(text)};
  auto root = std::make_unique<Key>();
  std::string line;
  if (!std::getline(in, line) || line != "qlx-registry 1") return nullptr;
  Key* current = root.get();
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string tag;
    fields >> tag;
    if (tag == "key") {
      std::string path;
      fields >> path;
      if (!(current = keyOf(*root, path))) return nullptr;
    } else if (tag == "value") {
      std::string name, bytes;
      DWORD type = 0;
      if (!(fields >> name >> type >> bytes)) return nullptr;
      Value value;
      value.type = type;
      if (!decode(name, value.name)) return nullptr;
      if (bytes != "-") {
        if (bytes.size() % 2) return nullptr;
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
          int hi = hexDigit(bytes[i]), lo = hexDigit(bytes[i + 1]);
          if (hi < 0 || lo < 0) return nullptr;
          value.data.push_back(static_cast<BYTE>(hi * 16 + lo));
        }
      }
      std::wstring folded = Folded(value.name);
      current->values[std::move(folded)] = std::move(value);
    } else if (!line.empty()) {
      return nullptr;
    }
  }
  return root;
}

}  // namespace registry
