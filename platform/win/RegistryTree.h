#pragma once
// The registry's key tree in memory, and the changes that the Win32 calls make
// to it. Key and value names compare without case (their case as first written
// is kept). A tree is never deeper than kMaxDepth keys below its root: the
// calls refuse deeper keys and the file readers refuse files that hold them,
// so walking or dropping a tree never runs away.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/WinTypes.h"

namespace registry {

inline constexpr std::size_t kMaxDepth = 512;

std::wstring Folded(std::wstring_view name);
// True when every unit is a Unicode scalar value, so the name survives the
// file's UTF-8 unchanged.
bool IsStorableName(std::wstring_view name);

struct Value {
  std::wstring name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

struct Key {
  std::wstring name;
  std::map<std::wstring, Value> values;                  // by folded name
  std::map<std::wstring, std::unique_ptr<Key>> subkeys;  // by folded name
};

// The names of the keys from the root down to a key (the root is empty).
using KeyPath = std::vector<std::wstring>;

// Finds a subkey; creates it when asked (and then sets *created).
Key* Child(Key& key, const std::wstring& name, bool create, bool* created = nullptr);
// Null when some key on the path does not exist.
Key* Find(Key& root, const KeyPath& path);

// One change made through the calls; kept until it reaches the file, so it can
// be made again on a newer tree that another process wrote.
struct Change {
  enum class Kind { CreateKey, SetValue, DeleteValue };
  Kind kind = Kind::CreateKey;
  KeyPath path;
  Value value;  // only the name for DeleteValue
};
void Apply(Key& root, const Change& change);

}  // namespace registry
