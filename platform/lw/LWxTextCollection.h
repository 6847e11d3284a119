#pragma once
// A text collection: an ordered list of strings (design-data strings, complex
// strings or further collections), each with its own id.
#include <utility>
#include <vector>

#include "platform/kn/KNxBaseString.h"
#include "platform/nhe/NHeRef.h"

class LWxTextCollection : public KNxBaseString {
 public:
  explicit LWxTextCollection(int id) : KNxBaseString(id) {}

  // Every string of the collection, in order (the out list is replaced).
  void GetAllStrings(std::vector<NHeRef<KNxBaseString>>& strings) const { strings = m_strings; }
  // The first string of the collection itself (not of nested ones) with the id;
  // empty when there is none.
  NHeRef<KNxBaseString> GetString(int id) const {
    for (const auto& string : m_strings)
      if (string.HasTarget() && string->GetId() == id) return string;
    return {};
  }
  void AddString(NHeRef<KNxBaseString> string) { m_strings.push_back(std::move(string)); }

 private:
  std::vector<NHeRef<KNxBaseString>> m_strings;
};
