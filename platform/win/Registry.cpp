#include "platform/win/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/WinControls.h"
#include "platform/win/CodePage.h"

struct HKEY__ {};
const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));

namespace {

std::wstring folded(std::wstring_view name) {
  std::wstring out(name);
  for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(c));
  return out;
}

struct Value {
  std::wstring name;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

struct Key {
  std::wstring name;
  std::map<std::wstring, Value> values;                  // by folded name
  std::map<std::wstring, std::unique_ptr<Key>> subkeys;  // by folded name
};

struct OpenKey : HKEY__ {
  Key* key;
  explicit OpenKey(Key* k) : key(k) {}
};

struct Store {
  std::unique_ptr<Key> root = std::make_unique<Key>();
  bool loaded = false;
  std::optional<std::string> folder;  // set by a test
  std::set<HKEY> handles;
};

Store& store() {
  static Store s;
  return s;
}

void closeAll() {
  for (HKEY handle : store().handles) delete static_cast<OpenKey*>(handle);
  store().handles.clear();
}

standin::detail::ResetHook g_reset([] {
  closeAll();
  store().root = std::make_unique<Key>();
  store().loaded = false;
  store().folder.reset();
});

// --- the file -------------------------------------------------------------------

std::string utf8(std::wstring_view text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::optional<std::wstring> wide(std::string_view text) {
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string encode(std::wstring_view name) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : utf8(name)) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out.empty() ? "%" : out;  // a lone "%" is the empty name
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> decodeBytes(std::string_view text) {
  if (text == "%") return std::string();
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::optional<std::wstring> decode(std::string_view text) {
  auto bytes = decodeBytes(text);
  if (!bytes) return std::nullopt;
  return wide(*bytes);
}

std::string defaultFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
    return std::string(config) + "/qlx";
  if (const char* home = std::getenv("HOME"); home && *home == '/') return std::string(home) + "/.config/qlx";
  return "/tmp/qlx-" + std::to_string(getuid()) + "-config";
}

std::string filePath() { return (store().folder ? *store().folder : defaultFolder()) + "/registry.txt"; }

void writeKey(std::ostream& out, const Key& key, const std::string& path) {
  if (!path.empty()) out << "key " << path << '\n';
  for (const auto& [_, value] : key.values) {
    out << "value " << encode(value.name) << ' ' << value.type << ' ';
    static const char* hex = "0123456789ABCDEF";
    for (BYTE b : value.data) out << hex[b >> 4] << hex[b & 15];
    if (value.data.empty()) out << '-';
    out << '\n';
  }
  for (const auto& [_, sub] : key.subkeys)
    writeKey(out, *sub, path.empty() ? encode(sub->name) : path + "/" + encode(sub->name));
}

Key* child(Key& key, const std::wstring& name, bool create, bool* created = nullptr) {
  auto it = key.subkeys.find(folded(name));
  if (it != key.subkeys.end()) return it->second.get();
  if (!create) return nullptr;
  auto sub = std::make_unique<Key>();
  sub->name = name;
  Key* raw = sub.get();
  key.subkeys.emplace(folded(name), std::move(sub));
  if (created) *created = true;
  return raw;
}

// Parses the file into a new tree; nothing when the text is damaged.
std::unique_ptr<Key> parse(std::istream& in) {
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
      current = root.get();
      std::size_t start = 0;
      while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        auto name = decode(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (!name || name->empty()) return nullptr;
        current = child(*current, *name, true);
        if (slash == std::string::npos) break;
        start = slash + 1;
      }
    } else if (tag == "value") {
      std::string name, bytes;
      DWORD type = 0;
      if (!(fields >> name >> type >> bytes)) return nullptr;
      auto decoded = decode(name);
      if (!decoded) return nullptr;
      Value value{*decoded, type, {}};
      if (bytes != "-") {
        if (bytes.size() % 2) return nullptr;
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
          int hi = hexDigit(bytes[i]), lo = hexDigit(bytes[i + 1]);
          if (hi < 0 || lo < 0) return nullptr;
          value.data.push_back(static_cast<BYTE>(hi * 16 + lo));
        }
      }
      current->values[folded(value.name)] = std::move(value);
    } else if (!line.empty()) {
      return nullptr;
    }
  }
  return root;
}

void load() {
  Store& s = store();
  if (s.loaded) return;
  s.loaded = true;
  std::string path = filePath();
  std::ifstream in(path);
  if (!in) return;  // no file yet: an empty tree
  if (auto root = parse(in)) {
    s.root = std::move(root);
    return;
  }
  in.close();
  // Keep what the damaged file held; the next save starts a new one.
  std::rename(path.c_str(), (path + ".damaged").c_str());
}

void save() {
  std::string path = filePath();
  std::string folder = path.substr(0, path.rfind('/'));
  mkdir(folder.c_str(), 0700);
  std::ostringstream text;
  text << "qlx-registry 1\n";
  writeKey(text, *store().root, "");
  std::string temp = path + ".new";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::string data = text.str();
  bool ok = write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
  ok = fsync(fd) == 0 && ok;
  close(fd);
  if (ok) std::rename(temp.c_str(), path.c_str());
  else unlink(temp.c_str());
}

Key* keyOf(HKEY handle) {
  load();
  if (handle == HKEY_CURRENT_USER) return store().root.get();
  return store().handles.count(handle) ? static_cast<OpenKey*>(handle)->key : nullptr;
}

// Walks "A\B\C" below `key`; creates what is missing when asked.
Key* walk(Key* key, LPCWSTR subKey, bool create, bool* created) {
  if (!subKey) return key;
  std::wstring_view rest(subKey);
  while (key && !rest.empty()) {
    std::size_t slash = rest.find(L'\\');
    std::wstring name(rest.substr(0, slash));
    rest = slash == std::wstring_view::npos ? std::wstring_view() : rest.substr(slash + 1);
    if (name.empty()) continue;
    key = child(*key, name, create, created);
  }
  return key;
}

HKEY newHandle(Key* key) {
  auto* handle = new OpenKey(key);
  store().handles.insert(handle);
  return handle;
}

}  // namespace

const standin::detail::FailurePoint g_failsRegOpenKeyExW("RegOpenKeyExW");

LONG RegOpenKeyExW(HKEY parent, LPCWSTR subKey, DWORD /*options*/, REGSAM /*access*/, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (standin::detail::ShouldFail("RegOpenKeyExW")) return ERROR_ACCESS_DENIED;
  Key* base = keyOf(parent);
  if (!base) return ERROR_INVALID_HANDLE;
  Key* key = walk(base, subKey, false, nullptr);
  if (!key) return ERROR_FILE_NOT_FOUND;
  *result = newHandle(key);
  return ERROR_SUCCESS;
}

const standin::detail::FailurePoint g_failsRegCreateKeyExW("RegCreateKeyExW");

LONG RegCreateKeyExW(HKEY parent, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, void*, HKEY* result,
                     DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (standin::detail::ShouldFail("RegCreateKeyExW")) return ERROR_ACCESS_DENIED;
  Key* base = keyOf(parent);
  if (!base) return ERROR_INVALID_HANDLE;
  bool created = false;
  Key* key = walk(base, subKey, true, &created);
  if (created) save();
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = newHandle(key);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
  if (!store().handles.erase(key)) return ERROR_INVALID_HANDLE;
  delete static_cast<OpenKey*>(key);
  return ERROR_SUCCESS;
}

const standin::detail::FailurePoint g_failsRegQueryValueExW("RegQueryValueExW");

LONG RegQueryValueExW(HKEY handle, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* dataBytes) {
  if (standin::detail::ShouldFail("RegQueryValueExW")) return ERROR_ACCESS_DENIED;
  Key* key = keyOf(handle);
  if (!key) return ERROR_INVALID_HANDLE;
  auto it = key->values.find(folded(name ? name : L""));
  if (it == key->values.end()) return ERROR_FILE_NOT_FOUND;
  const Value& value = it->second;
  if (type) *type = value.type;
  auto size = static_cast<DWORD>(value.data.size());
  if (!dataBytes) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  if (data && *dataBytes < size) {
    *dataBytes = size;
    return ERROR_MORE_DATA;
  }
  if (data && size) std::memcpy(data, value.data.data(), size);
  *dataBytes = size;
  return ERROR_SUCCESS;
}

const standin::detail::FailurePoint g_failsRegSetValueExW("RegSetValueExW");

LONG RegSetValueExW(HKEY handle, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD dataBytes) {
  if (standin::detail::ShouldFail("RegSetValueExW")) return ERROR_ACCESS_DENIED;
  Key* key = keyOf(handle);
  if (!key) return ERROR_INVALID_HANDLE;
  if (!data && dataBytes) return ERROR_INVALID_PARAMETER;
  std::wstring text = name ? name : L"";
  Value& value = key->values[folded(text)];
  if (value.name.empty()) value.name = text;
  value.type = type;
  value.data.assign(data, data + dataBytes);
  save();
  return ERROR_SUCCESS;
}

const standin::detail::FailurePoint g_failsRegDeleteValueW("RegDeleteValueW");

LONG RegDeleteValueW(HKEY handle, LPCWSTR name) {
  if (standin::detail::ShouldFail("RegDeleteValueW")) return ERROR_ACCESS_DENIED;
  Key* key = keyOf(handle);
  if (!key) return ERROR_INVALID_HANDLE;
  if (!key->values.erase(folded(name ? name : L""))) return ERROR_FILE_NOT_FOUND;
  save();
  return ERROR_SUCCESS;
}

namespace standin {
void SetRegistryFolder(std::string linuxFolder) {
  closeAll();
  store().root = std::make_unique<Key>();
  store().loaded = false;
  store().folder = std::move(linuxFolder);
}
void ReloadRegistry() {
  closeAll();
  store().root = std::make_unique<Key>();
  store().loaded = false;
}
std::string RegistryFile() { return filePath(); }
int OpenRegistryKeys() { return static_cast<int>(store().handles.size()); }
}  // namespace standin
