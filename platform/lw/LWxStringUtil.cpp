#include "platform/lw/LWxStringUtil.h"

#include <cwctype>
#include <utility>

namespace {

wchar_t symbolOf(wchar_t letter) {
  switch (letter) {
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
    default: return letter;
  }
}

// The length of the font token at `pos` ("\F...;"), 0 when none starts there.
// A token name holds no backslash, so the search stops at the first ";" or
// backslash: each character is looked at by one search at most, and a text
// full of "\F" without ";" costs no more than its length.
std::size_t fontTokenAt(const std::wstring& text, std::size_t pos) {
  if (text.compare(pos, 2, L"\\F") != 0) return 0;
  std::size_t end = text.find_first_of(L";\\", pos + 2);
  if (end == std::wstring::npos || text[end] != L';') return 0;
  return end + 1 - pos;
}

bool namesSymbolFont(const std::wstring& token) {
  std::wstring name = token.substr(2, token.size() - 3);
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  return name == L"VQGDT";
}

}  // namespace

namespace LWxStringUtil {

void ConvertVqgdtTextToUnicode(std::wstring& text, YKxSceneDoc* /*document*/) {
  bool symbols = false;
  for (std::size_t pos = 0; pos < text.size();) {
    if (std::size_t token = fontTokenAt(text, pos)) {
      symbols = namesSymbolFont(text.substr(pos, token));
      pos += token;
    } else if (text.compare(pos, 2, L"\\\\") == 0) {
      pos += 2;
    } else {
      if (symbols) text[pos] = symbolOf(text[pos]);
      ++pos;
    }
  }
}

void ConvertWholeStringToUnicode(std::wstring& text, YKxSceneDoc* /*document*/, int font) {
  if (font != kLWxVqgdtFont) return;
  for (wchar_t& c : text) c = symbolOf(c);
}

void RemoveFontTokens(std::wstring& text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    if (std::size_t token = fontTokenAt(text, pos)) {
      pos += token;
    } else if (text.compare(pos, 2, L"\\\\") == 0) {
      out += L"\\\\";
      pos += 2;
    } else {
      out += text[pos++];
    }
  }
  text = std::move(out);
}

}  // namespace LWxStringUtil
