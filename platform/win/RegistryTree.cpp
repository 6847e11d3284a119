/*
 * Steps through nested maps keyed by folded name: Child takes one step, Find repeats it without
 * creating, Apply with creating. Applying a change twice gives the same tree, so kept changes can
 * be replayed.
 */
#include "platform/win/RegistryTree.h"

#include <cwctype>

namespace registry {

std::wstring Folded(std::wstring_view name) {
  std::wstring out(name);
  // Follows the C locale, so a locale change could make stored keys unfindable.
  for (wchar_t& c : out) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return out;
}

bool IsStorableName(std::wstring_view name) {
  for (wchar_t c : name) {
    auto cp = static_cast<char32_t>(c);
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  }
  return true;
}

Key* Child(Key& key, const std::wstring& name, bool create, bool* created) {
  std::wstring folded = Folded(name);
  auto it = key.subkeys.find(folded);
  if (it != key.subkeys.end()) return it->second.get();
  if (!create) return nullptr;
  auto sub = std::make_unique<Key>();
  sub->name = name;
  // Taken before the move; the map owns the key, whose address survives later insertions.
  Key* raw = sub.get();
  key.subkeys.emplace(std::move(folded), std::move(sub));
  if (created) *created = true;
  return raw;
}

Key* Find(Key& root, const KeyPath& path) {
  Key* key = &root;
  for (const std::wstring& name : path) {
    key = Child(*key, name, false);
    if (!key) return nullptr;
  }
  return key;
}

void Apply(Key& root, const Change& change) {
  Key* key = &root;
  for (const std::wstring& name : change.path) key = Child(*key, name, true);
  switch (change.kind) {
    case Change::Kind::CreateKey: break;
    case Change::Kind::SetValue: {
      Value& value = key->values[Folded(change.value.name)];
      // Setting "path" over "Path" keeps "Path".
      if (value.name.empty()) value.name = change.value.name;
      value.type = change.value.type;
      value.data = change.value.data;
      break;
    }
    case Change::Kind::DeleteValue: key->values.erase(Folded(change.value.name)); break;
  }
}

}  // namespace registry
