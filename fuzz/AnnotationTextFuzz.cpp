// The annotation-text conversions of LWxStringUtil on any text. Every
// conversion maps character for character: the symbol font's letters to their
// GD&T symbols, all else as it stands; text without a font token never changes
// font, and keeps its tokens as they are; removing tokens only takes characters
// out.
#include <cstddef>
#include <cstdint>
#include <string>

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

    const bool hasToken = text.find(L"\\F") != std::wstring::npos;
    std::wstring runs = text;
    LWxStringUtil::ConvertVqgdtTextToUnicode(runs, nullptr);
    FUZZ_CHECK(runs.size() == text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
      FUZZ_CHECK(runs[i] == text[i] || (hasToken && runs[i] == Symbol(text[i])));

    std::wstring stripped = text;
    LWxStringUtil::RemoveFontTokens(stripped);
    FUZZ_CHECK(hasToken || stripped == text);
    std::size_t at = 0;  // stripped is what is left of text, in order
    for (wchar_t c : stripped) {
      at = text.find(c, at);
      FUZZ_CHECK(at != std::wstring::npos);
      ++at;
    }
    // The tokens stay as they were, so the converted text holds the same ones.
    std::wstring runsStripped = runs;
    LWxStringUtil::RemoveFontTokens(runsStripped);
    FUZZ_CHECK(runsStripped.size() == stripped.size());
  } catch (...) {
    FUZZ_CHECK(!"an exception left an annotation-text conversion");
  }
  return 0;
}
