#pragma once
// The registry file's text. The file is JSON:
//   {"qlx-registry": 2, "keys": [{"path": ["Software", "Vendor"],
//     "values": [{"name": "Count", "type": 4, "data": "07000000"}]}, ...]}
// one entry per key (the root's path is empty), parents before children, the
// value bytes in hexadecimal. Files of the first, line-based form
// ("qlx-registry 1") are only read, to move them to JSON.
// Both readers answer null for a damaged text, and for a text that no tree of
// kMaxDepth keys could have written; neither recurses per level of a path.
#include <memory>
#include <string>
#include <string_view>

#include "platform/win/RegistryTree.h"

namespace registry {

std::string ToJson(const Key& root);
std::unique_ptr<Key> FromJson(std::string_view text);
std::unique_ptr<Key> FromLineText(std::string_view text);

// Strict UTF-8 of names: ToUtf8 takes only storable names, FromUtf8 refuses
// malformed, overlong, surrogate and out-of-range sequences.
std::string ToUtf8(std::wstring_view name);
bool FromUtf8(std::string_view text, std::wstring& out);

}  // namespace registry
