// The JSON form of the registry file (see RegistryFormat.h), through cJSON.
#include <cjson/cJSON.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/win/RegistryFormat.h"
#include "platform/win/Utf8Encoding.h"

namespace registry {

namespace {

// FromJson refuses a file with any other number here.
constexpr int kVersion = 2;
constexpr char kHex[] = "0123456789ABCDEF";

struct JsonDeleter {
  void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// Takes both letter cases, though hexOf writes capitals only; -1 marks a character that is no
// digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Two digits a byte, high half first, in memory order: the byte 47 becomes "2F".
std::string hexOf(const std::vector<BYTE>& data) {
  std::string out;
  out.reserve(data.size() * 2);
  for (BYTE b : data) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

// False for an odd length or a non-digit; `out` may then be partly filled and must not be used.
// "2F" gives 2 * 16 + 15 = 47.
bool bytesOf(const char* hex, std::vector<BYTE>& out) {
  std::size_t size = std::strlen(hex);
  if (size % 2) return false;
  out.resize(size / 2);
  for (std::size_t i = 0; i < size; i += 2) {
    int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i / 2] = static_cast<BYTE>(hi * 16 + lo);
  }
  return true;
}

bool addString(cJSON* to, const char* field, const std::string& text) {
  return cJSON_AddStringToObject(to, field, text.c_str()) != nullptr;
}

// One key's entry; `path` holds the names from the root down to it.
cJSON* entryOf(const Key& key, const std::vector<const Key*>& path) {
  // Owns the half-built entry, so each early return frees it with everything attached; release()
  // hands it to the caller at the end.
  Json entry(cJSON_CreateObject());
  cJSON* names = cJSON_AddArrayToObject(entry.get(), "path");
  cJSON* values = cJSON_AddArrayToObject(entry.get(), "values");
  if (!names || !values) return nullptr;
  // Starts at 1 because path[0] is the root, which has no name in a path.
  for (std::size_t i = 1; i < path.size(); ++i) {
    cJSON* name = cJSON_CreateString(ToUtf8(path[i]->name).c_str());
    if (!name) return nullptr;
    cJSON_AddItemToArray(names, name);
  }
  for (const auto& [_, value] : key.values) {
    cJSON* item = cJSON_CreateObject();
    if (!item) return nullptr;
    // Attached before its fields are filled, so a failure below frees it along with the entry.
    cJSON_AddItemToArray(values, item);
    if (!addString(item, "name", ToUtf8(value.name)) || !cJSON_AddNumberToObject(item, "type", value.type) ||
        !addString(item, "data", hexOf(value.data)))
      return nullptr;
  }
  return entry.release();
}

// The key that an entry names, made on the way; null when the entry is damaged.
Key* keyOf(Key& root, const cJSON* entry) {
  // A damaged entry may leave some keys already made under `root`; FromJson then drops the whole
  // tree.
  const cJSON* names = cJSON_GetObjectItemCaseSensitive(entry, "path");
  if (!cJSON_IsArray(names)) return nullptr;
  Key* key = &root;
  std::size_t depth = 0;
  std::wstring name;
  for (const cJSON* item = names->child; item; item = item->next) {
    // An empty name or one with a backslash is refused, because the registry calls split paths at
    // backslashes and skip empty parts, so no call could reach such a key.
    if (++depth > kMaxDepth || !cJSON_IsString(item) || !FromUtf8(item->valuestring, name) || name.empty() ||
        name.find(L'\\') != std::wstring::npos)
      return nullptr;
    key = Child(*key, name, true);
  }
  return key;
}

bool readValue(const cJSON* item, Value& value) {
  const cJSON* name = cJSON_GetObjectItemCaseSensitive(item, "name");
  const cJSON* type = cJSON_GetObjectItemCaseSensitive(item, "type");
  const cJSON* data = cJSON_GetObjectItemCaseSensitive(item, "data");
  if (!cJSON_IsString(name) || !cJSON_IsNumber(type) || !cJSON_IsString(data)) return false;
  double number = type->valuedouble;
  // JSON numbers are doubles: the range test, written so that NaN fails too, keeps the cast to
  // DWORD defined, and floor refuses a type such as 1.5.
  if (!(number >= 0 && number <= 4294967295.0) || std::floor(number) != number) return false;
  value.type = static_cast<DWORD>(number);
  return FromUtf8(name->valuestring, value.name) && bytesOf(data->valuestring, value.data);
}

}  // namespace

// Empty text means that cJSON could not build the document; a real result ends in a newline and so
// is never empty.
std::string ToJson(const Key& root) {
  Json document(cJSON_CreateObject());
  cJSON* keys = nullptr;
  if (!document || !cJSON_AddNumberToObject(document.get(), "qlx-registry", kVersion) ||
      !(keys = cJSON_AddArrayToObject(document.get(), "keys")))
    return {};
  // Depth first without recursion: `path` is the chain of keys being visited,
  // `next` the subkey of each that comes next.
  std::vector<const Key*> path{&root};
  // Grows and shrinks in step with `path`. A root holding A (with B inside) and C gives the
  // entries root, A, A\B, C.
  std::vector<std::map<std::wstring, std::unique_ptr<Key>>::const_iterator> next{root.subkeys.begin()};
  cJSON* entry = entryOf(root, path);
  if (!entry) return {};
  cJSON_AddItemToArray(keys, entry);
  while (!path.empty()) {
    if (next.back() == path.back()->subkeys.end()) {
      path.pop_back();
      next.pop_back();
      continue;
    }
    // The iterator moves on before push_back, which may reallocate `next`.
    const Key* sub = (next.back()++)->second.get();
    path.push_back(sub);
    next.push_back(sub->subkeys.begin());
    if (!(entry = entryOf(*sub, path))) return {};
    cJSON_AddItemToArray(keys, entry);
  }
  char* text = cJSON_PrintUnformatted(document.get());
  if (!text) return {};
  std::string out(text);
  cJSON_free(text);
  out += '\n';
  return out;
}

std::unique_ptr<Key> FromJson(std::string_view text) {
  // Takes the length because the view need not end in a NUL. A failed parse gives null, which the
  // object test below refuses.
  Json document(cJSON_ParseWithLength(text.data(), text.size()));
  if (!cJSON_IsObject(document.get())) return nullptr;
  const cJSON* version = cJSON_GetObjectItemCaseSensitive(document.get(), "qlx-registry");
  const cJSON* keys = cJSON_GetObjectItemCaseSensitive(document.get(), "keys");
  if (!cJSON_IsNumber(version) || version->valuedouble != kVersion || !cJSON_IsArray(keys)) return nullptr;
  auto root = std::make_unique<Key>();
  for (const cJSON* entry = keys->child; entry; entry = entry->next) {
    // keyOf makes missing parents itself, so reading does not depend on the order of entries, and
    // two entries for one key merge.
    Key* key = cJSON_IsObject(entry) ? keyOf(*root, entry) : nullptr;
    const cJSON* values = key ? cJSON_GetObjectItemCaseSensitive(entry, "values") : nullptr;
    if (!cJSON_IsArray(values)) return nullptr;
    for (const cJSON* item = values->child; item; item = item->next) {
      Value value;
      if (!readValue(item, value)) return nullptr;
      // Folded before `value` is moved from. Names that differ only in case share a slot, so with
      // "Count" and "COUNT" in one key the later one stays.
      std::wstring folded = Folded(value.name);
      key->values[std::move(folded)] = std::move(value);
    }
  }
  return root;
}

std::string ToUtf8(std::wstring_view name) {
  std::string out;
  out.reserve(name.size());
  char buffer[utf8::kMaxBytes];
  // One wchar_t is one whole code point on Linux, so no surrogate pairs need joining.
  for (wchar_t c : name) out.append(buffer, utf8::Encode(static_cast<char32_t>(c), buffer));
  return out;
}

bool FromUtf8(std::string_view text, std::wstring& out) {
  out.clear();
  // Enough for every text, as a code point takes at least one byte.
  out.reserve(text.size());
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end) {
    // Decode moves `at` past what it read, which is what ends the loop. On failure `out` keeps the
    // part decoded so far.
    const char32_t cp = utf8::Decode(at, end);
    if (cp == utf8::kIllFormed) return false;
    out += static_cast<wchar_t>(cp);
  }
  return true;
}

}  // namespace registry
