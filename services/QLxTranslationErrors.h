#pragma once
// The messages of a translation started through automation, kept per component
// (input file) until the automation entry hands them to its caller. Reached only
// through TranslationErrorsSingleton.
//  1. AddResutlToTransErrorList(component, messages) keeps each reportable
//     message as a (label, text) entry of its component: severity 4 never,
//     severity 5 only when "VarnholtDiagnostics" was defined the first time
//     messages came in. Severity 1 is labelled with the localised "error" label,
//     every other severity with the "warning" one.
//  2. GetTransErrorString(out) gives the whole collection as one tagged text,
//     without separators or escaping, closing tags with a backslash:
//       <Model><Component><Component name=" NAME"><LABEL>TEXT<\LABEL>...<\Component>...<\Model>
//     Components and labels follow UTF-16 code unit order; entries of one label
//     keep the order they were added in.
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "services/QLxBaseMsg.h"

class QLxTranslationErrors {
 public:
  // Wide text in the order of its UTF-16 form's code units: a character beyond
  // the Basic Multilingual Plane (a surrogate pair) sorts before U+E000..U+FFFF.
  // Values UTF-16 cannot carry compare as U+FFFD.
  struct Utf16Less {
    bool operator()(std::wstring_view a, std::wstring_view b) const;
  };
  // Label -> text.
  using Entries = std::multimap<std::wstring, std::wstring, Utf16Less>;

  void AddResutlToTransErrorList(const std::wstring& component,
                                 const std::list<QLxBaseMsg>& messages);
  // False, with `out` left as it was, while the collection is empty.
  bool GetTransErrorString(std::wstring& out) const;

 private:
  friend class TranslationErrorsSingleton;
  QLxTranslationErrors() = default;

  static void GetTransErrorList(const std::list<QLxBaseMsg>& messages, Entries& out);

  std::map<std::wstring, Entries, Utf16Less> m_components;
};
