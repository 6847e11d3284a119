// The annotation-text conversions of LWxStringUtil on any text, against the
// text form read character by character: the symbol font's letters become
// their GD&T symbols and all else stays as it stands; removing the tokens keeps
// every other character.
#include <cstddef>
#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/lw/LWxStringUtil.h"

namespace {

// The GD&T symbol of a letter of the symbol font; the letter itself otherwise.
wchar_t Symbol(wchar_t c) {
  switch (c) {
    case L'a': return L'\u2220';
    case L'b': return L'\u27C2';
    case L'c': return L'\u23E5';
    case L'd': return L'\u2313';
    case L'e': return L'\u25CB';
    case L'f': return L'\u2225';
    case L'g': return L'\u232D';
    case L'h': return L'\u2197';
    case L'i': return L'\u232F';
    case L'j': return L'\u2316';
    case L'k': return L'\u2312';
    case L'l': return L'\u24C1';
    case L'm': return L'\u24C2';
    case L'n': return L'\u2300';
    case L'p': return L'\u24C5';
    case L'r': return L'\u25CE';
    case L's': return L'\u24C8';
    case L't': return L'\u2330';
    case L'u': return L'\u23E4';
    default: return c;
  }
}

// The text form, character by character: a font token \F<name>; (a name holds
// no backslash), the escaped backslash \\, or a character in the text font or
// in the symbol font.
enum class Part { Token, Escape, Text, Symbol };

std::vector<Part> Parts(const std::wstring& text) {
  std::vector<Part> parts;
  bool symbols = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t semicolon = text.compare(pos, 2, L"\\F") == 0 ? text.find(L';', pos + 2) : std::wstring::npos;
    if (semicolon != std::wstring::npos && text.find(L'\\', pos + 2) > semicolon) {
      std::wstring name = text.substr(pos + 2, semicolon - pos - 2);
      for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
      symbols = name == L"VQGDT";
      parts.insert(parts.end(), semicolon + 1 - pos, Part::Token);
      pos = semicolon + 1;
    } else if (text.compare(pos, 2, L"\\\\") == 0) {
      parts.insert(parts.end(), 2, Part::Escape);
      pos += 2;
    } else {
      parts.push_back(symbols ? Part::Symbol : Part::Text);
      ++pos;
    }
  }
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::wstring text = FuzzWideText(bytes, size);
  try {
    std::wstring whole = text;
    LWxStringUtil::ConvertWholeStringToUnicode(whole, nullptr, kLWxVqgdtFont);
    FUZZ_CHECK(whole.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i) FUZZ_CHECK(whole[i] == Symbol(text[i]));

    std::wstring plain = text;
    LWxStringUtil::ConvertWholeStringToUnicode(plain, nullptr, size ? bytes[0] : 0);
    FUZZ_CHECK(plain == text || (size && bytes[0] == kLWxVqgdtFont));

    const std::vector<Part> parts = Parts(text);
    std::wstring converted, stripped;
    for (std::size_t i = 0; i < text.size(); ++i) {
      converted += parts[i] == Part::Symbol ? Symbol(text[i]) : text[i];
      if (parts[i] != Part::Token) stripped += text[i];
    }
    std::wstring runs = text;
    LWxStringUtil::ConvertVqgdtTextToUnicode(runs, nullptr);
    FUZZ_CHECK(runs == converted);
    std::wstring removed = text;
    LWxStringUtil::RemoveFontTokens(removed);
    FUZZ_CHECK(removed == stripped);
  } catch (...) {
    FUZZ_CHECK(!"an exception left an annotation-text conversion");
  }
  return 0;
}
