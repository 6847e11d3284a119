// The registry calls over the per-user store (RegistryStore.h): handles, name
// checks and when changes are written.
#include "platform/win/Registry.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/WinControls.h"
#include "platform/win/RegistryStore.h"

struct HKEY__ {};
// A number in the shape of a pointer: it must be compared, never dereferenced or deleted.
const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));

namespace {

using registry::Change;
using registry::Key;
using registry::KeyPath;
using registry::TheStore;

// An open key: its path, and the key it found while the tree stays the same.
struct OpenKey : HKEY__ {
  KeyPath path;
  // Valid only while `generation` equals the store's; keyOf looks it up again by `path` otherwise.
  Key* key = nullptr;
  unsigned long generation = 0;
};

// The open keys; those still open when the process ends go with it.
struct Handles {
  std::set<HKEY> open;
  // Frees the handles without writing the store; a caller that wants pending changes saved must
  // call Write itself.
  void closeAll() {
    for (HKEY handle : open) delete static_cast<OpenKey*>(handle);
    open.clear();
  }
  ~Handles() { closeAll(); }
};

Handles& allHandles() {
  static Handles all;
  return all;
}
std::set<HKEY>& handles() { return allHandles().open; }
void closeAll() { allHandles().closeAll(); }

standin::detail::ResetHook g_reset([] {
  closeAll();
  TheStore().SetFolder(std::nullopt);
});

// The key behind a handle; null with `error` set when there is none.
Key* keyOf(HKEY handle, LONG& error, const KeyPath** path = nullptr) {
  // Static, because `path` may still point to it after the return.
  static const KeyPath root;
  error = TheStore().Open();
  if (error != ERROR_SUCCESS) return nullptr;
  if (handle == HKEY_CURRENT_USER) {
    if (path) *path = &root;
    return &TheStore().Root();
  }
  // Membership is tested before the cast, so a pointer that is not in the set is never read.
  if (!handles().count(handle)) {
    error = ERROR_INVALID_HANDLE;
    return nullptr;
  }
  auto* open = static_cast<OpenKey*>(handle);
  // The tree has changed since the last lookup, so the kept pointer may be stale. The path finds
  // the key again, or null when it is gone.
  if (open->generation != TheStore().Generation()) {
    open->key = registry::Find(TheStore().Root(), open->path);
    open->generation = TheStore().Generation();
  }
  // The handle stays open and `path` is still set; only the key is missing. RegFlushKey counts on
  // telling this case from a bad handle.
  if (!open->key) error = ERROR_KEY_DELETED;
  if (path) *path = &open->path;
  return open->key;
}

// The names of "A\B\C" (empty parts skipped).
KeyPath namesOf(LPCWSTR subKey) {
  KeyPath names;
  // No names means the parent itself: opening with a null subkey gives a second handle to the same
  // key.
  if (!subKey) return names;
  std::wstring_view rest(subKey);
  while (!rest.empty()) {
    std::size_t slash = rest.find(L'\\');
    // With two separators between A and B, the first pass takes A, the second finds a separator at
    // 0 and adds nothing, and the third takes B and empties `rest`.
    if (slash != 0) names.emplace_back(rest.substr(0, slash));
    rest = slash == std::wstring_view::npos ? std::wstring_view() : rest.substr(slash + 1);
  }
  return names;
}

HKEY newHandle(KeyPath path, Key* key) {
  auto* handle = new OpenKey;
  handle->path = std::move(path);
  handle->key = key;
  // Stamps the current generation, so `key` must have been looked up after the last change to the
  // tree.
  handle->generation = TheStore().Generation();
  handles().insert(handle);
  return handle;
}

// Keeps a change; written at once when no key is open to carry it.
LONG make(Change change) {
  TheStore().Make(std::move(change));
  // With a key open, success means only that the change is kept in memory; a failed write shows up
  // later, in RegFlushKey or the last RegCloseKey.
  return handles().empty() ? TheStore().Write() : ERROR_SUCCESS;
}

// Starting from no open key, a caller sees what other processes wrote since.
void refreshWhenIdle() {
  if (handles().empty()) TheStore().Refresh();
}

}  // namespace

const standin::detail::FailurePoint g_failsRegOpenKeyExW("RegOpenKeyExW");

// Options and access are not kept: a handle opened with KEY_READ can also change values.
LONG RegOpenKeyExW(HKEY parent, LPCWSTR subKey, DWORD /*options*/, REGSAM /*access*/, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (standin::detail::ShouldFail("RegOpenKeyExW")) return ERROR_ACCESS_DENIED;
  refreshWhenIdle();
  LONG error = ERROR_SUCCESS;
  const KeyPath* base = nullptr;
  Key* key = keyOf(parent, error, &base);
  if (!key) return error;
  KeyPath path = *base;
  for (const std::wstring& name : namesOf(subKey)) {
    key = registry::Child(*key, name, false);
    if (!key) return ERROR_FILE_NOT_FOUND;
    // Takes the stored spelling, so opening "SOFTWARE" where "Software" exists records "Software".
    path.push_back(key->name);
  }
  *result = newHandle(std::move(path), key);
  return ERROR_SUCCESS;
}

const standin::detail::FailurePoint g_failsRegCreateKeyExW("RegCreateKeyExW");

LONG RegCreateKeyExW(HKEY parent, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, void*, HKEY* result,
                     DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (standin::detail::ShouldFail("RegCreateKeyExW")) return ERROR_ACCESS_DENIED;
  refreshWhenIdle();
  LONG error = ERROR_SUCCESS;
  const KeyPath* base = nullptr;
  Key* key = keyOf(parent, error, &base);
  if (!key) return error;
  KeyPath path = *base;
  bool missing = false;
  for (std::wstring& name : namesOf(subKey)) {
    // Names are checked before the tree is touched, so a bad name in the last place leaves no
    // half-made path behind.
    if (!registry::IsStorableName(name)) return ERROR_INVALID_PARAMETER;
    // Once one part is missing, all below it are too, and `key` is null. For "A\B\C" with only A
    // present, A is found, B sets `missing`, and C is not looked up.
    Key* sub = missing ? nullptr : registry::Child(*key, name, false);
    missing = !sub;
    path.push_back(sub ? sub->name : std::move(name));
    key = sub;
  }
  // Counts the parent's depth as well as the new names.
  if (path.size() > registry::kMaxDepth) return ERROR_INVALID_PARAMETER;
  if (missing) {
    // One change carries the full path, missing parents included. With no key open it is written
    // here, before the new handle exists.
    if ((error = make(Change{Change::Kind::CreateKey, path, {}})) != ERROR_SUCCESS) return error;
    // The walk left `key` null, so the key just made is fetched from the tree.
    key = registry::Find(TheStore().Root(), path);
  }
  if (disposition) *disposition = missing ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  *result = newHandle(std::move(path), key);
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_CURRENT_USER) return ERROR_SUCCESS;
  // Erasing comes before deleting and doubles as the validity test: a handle not in the set is
  // refused without being touched.
  if (!handles().erase(key)) return ERROR_INVALID_HANDLE;
  delete static_cast<OpenKey*>(key);
  // An error here is that of the write; the handle is closed all the same.
  return handles().empty() ? TheStore().Write() : ERROR_SUCCESS;
}

LONG RegFlushKey(HKEY handle) {
  LONG error = ERROR_SUCCESS;
  // A deleted key does not stop the flush, which writes the whole store and not just this key.
  if (!keyOf(handle, error) && error != ERROR_KEY_DELETED) return error;
  return TheStore().Write();
}

const standin::detail::FailurePoint g_failsRegQueryValueExW("RegQueryValueExW");

LONG RegQueryValueExW(HKEY handle, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* dataBytes) {
  if (standin::detail::ShouldFail("RegQueryValueExW")) return ERROR_ACCESS_DENIED;
  LONG error = ERROR_SUCCESS;
  Key* key = keyOf(handle, error);
  if (!key) return error;
  auto it = key->values.find(registry::Folded(name ? name : L""));
  if (it == key->values.end()) return ERROR_FILE_NOT_FOUND;
  const registry::Value& value = it->second;
  // Set before the size test, so the caller learns the type even with ERROR_MORE_DATA.
  if (type) *type = value.type;
  auto size = static_cast<DWORD>(value.data.size());
  if (!dataBytes) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
  // For a 10-byte value, a 4-byte buffer gets ERROR_MORE_DATA, the size 10 and no bytes; a null
  // buffer gets the size 10 and ERROR_SUCCESS.
  if (data && *dataBytes < size) {
    *dataBytes = size;
    return ERROR_MORE_DATA;
  }
  // An empty value may have a null data pointer, which memcpy must not be given.
  if (data && size) std::memcpy(data, value.data.data(), size);
  *dataBytes = size;
  return ERROR_SUCCESS;
}

const standin::detail::FailurePoint g_failsRegSetValueExW("RegSetValueExW");

LONG RegSetValueExW(HKEY handle, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD dataBytes) {
  if (standin::detail::ShouldFail("RegSetValueExW")) return ERROR_ACCESS_DENIED;
  LONG error = ERROR_SUCCESS;
  const KeyPath* path = nullptr;
  if (!keyOf(handle, error, &path)) return error;
  std::wstring text = name ? name : L"";
  if ((!data && dataBytes) || !registry::IsStorableName(text)) return ERROR_INVALID_PARAMETER;
  Change change{Change::Kind::SetValue, *path, {std::move(text), type, {}}};
  // Copies the caller's bytes, since the change may be written long after this call. Null data
  // with a size of 0 stores an empty value.
  if (dataBytes) change.value.data.assign(data, data + dataBytes);
  return make(std::move(change));
}

const standin::detail::FailurePoint g_failsRegDeleteValueW("RegDeleteValueW");

LONG RegDeleteValueW(HKEY handle, LPCWSTR name) {
  if (standin::detail::ShouldFail("RegDeleteValueW")) return ERROR_ACCESS_DENIED;
  LONG error = ERROR_SUCCESS;
  const KeyPath* path = nullptr;
  Key* key = keyOf(handle, error, &path);
  if (!key) return error;
  std::wstring text = name ? name : L"";
  // Tested first, so deleting a value that is not there makes no change and causes no write.
  if (!key->values.count(registry::Folded(text))) return ERROR_FILE_NOT_FOUND;
  return make(Change{Change::Kind::DeleteValue, *path, {std::move(text), 0, {}}});
}

namespace standin {
// As a new process starts: the one before wrote what it kept when it ended.
void SetRegistryFolder(std::string linuxFolder) {
  closeAll();
  // Pending changes belong to the old folder, so they must be written before the store is pointed
  // at the new one.
  TheStore().Write();
  TheStore().SetFolder(std::move(linuxFolder));
}
void ReloadRegistry() {
  closeAll();
  // Must come before Forget, so that kept changes are offered to the file before the tree in
  // memory is dropped.
  TheStore().Write();
  TheStore().Forget();
}
std::string RegistryFile() { return TheStore().FilePath(); }
int OpenRegistryKeys() { return static_cast<int>(handles().size()); }
}  // namespace standin
