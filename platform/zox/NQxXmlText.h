#pragma once
// The character rules of XML 1.0 and the UTF-8 form of wide text, shared by the
// element's reader and writer. Wide text holds one code point per wchar_t.
//  1. IsChar / IsName tell what a document may hold (XML 1.0, fifth edition).
//  2. ToUtf8 encodes text made only of IsChar characters; FromUtf8 decodes,
//     turning each ill-formed byte into U+FFFD.
#include <string>
#include <string_view>

struct NQxXmlText {
  static bool IsChar(wchar_t c);
  // A Name: qualified names ("xsl:template") are Names too.
  static bool IsName(std::wstring_view name);
  // The first character of text that XML cannot hold, or npos.
  static std::size_t FindNonChar(std::wstring_view text);
  static std::string ToUtf8(std::wstring_view text);
  static std::wstring FromUtf8(std::string_view text);
};
