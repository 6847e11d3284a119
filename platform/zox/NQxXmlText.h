#pragma once
// The character rules of XML 1.0 and the UTF-8 form of wide text, shared by the
// element's reader and writer. Wide text holds one code point per wchar_t.
//  1. IsChar / IsName tell what a document may hold (XML 1.0, fifth edition).
//  2. ToUtf8 encodes text made only of IsChar characters; FromUtf8 decodes,
//     turning each ill-formed subsequence into U+FFFD (AppendUtf8 decodes onto
//     text already there).
#include <cstddef>
#include <string>
#include <string_view>

struct NQxXmlText {
  // Inline: the writer asks it of every character it writes.
  static bool IsChar(wchar_t wide) {
    const auto c = static_cast<char32_t>(wide);
    if (c >= 0x20 && c <= 0xD7FF) return true;
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
  }
  // A Name: qualified names ("xsl:template") are Names too.
  static bool IsName(std::wstring_view name);
  // The first character of text that XML cannot hold, or npos.
  static std::size_t FindNonChar(std::wstring_view text);
  static std::string ToUtf8(std::wstring_view text);
  // ToUtf8 of text that may hold characters XML cannot: in one pass, the UTF-8
  // into out and npos, or the position of the first such character (out then
  // holds no meaning).
  static std::size_t ToUtf8UnlessNonChar(std::wstring_view text, std::string& out);
  static std::wstring FromUtf8(std::string_view text);
  static void AppendUtf8(std::string_view text, std::wstring& out);
};
