#pragma once
// The properties a file of the translated model carries (name, value pairs,
// in the order set). The file that reports them owns them; readers keep a
// pointer for as long as the producer keeps its objects.
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

namespace ZEP {

class FileProperties {
 public:
  FileProperties() = default;
  FileProperties(std::initializer_list<std::pair<UTF8String, UTF16String>> values) : m_values(values) {}

  // Replaces the value of a name already set, else appends it.
  void Set(const UTF8String& name, const UTF16String& value) {
    for (auto& [key, stored] : m_values)
      if (key == name) {
        stored = value;
        return;
      }
    m_values.emplace_back(name, value);
  }
  // False (value untouched) for a name not set.
  bool Get(const UTF8String& name, UTF16String& value) const {
    for (const auto& [key, stored] : m_values)
      if (key == name) {
        value = stored;
        return true;
      }
    return false;
  }
  const std::vector<std::pair<UTF8String, UTF16String>>& Values() const { return m_values; }

  friend bool operator==(const FileProperties&, const FileProperties&) = default;

 private:
  std::vector<std::pair<UTF8String, UTF16String>> m_values;
};

}  // namespace ZEP
