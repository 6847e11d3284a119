#pragma once
// Conversions between the three encodings the framework's text travels in:
// UTF-8 (ZEP::UTF8String), UTF-16 (ZEP::UTF16String) and wide text, whose
// wchar_t holds one UTF-32 code unit here.
//
// Every conversion goes through code points and follows these rules:
//  1. Well-formed text converts exactly in every direction; characters beyond
//     the Basic Multilingual Plane become a surrogate pair in UTF-16 and one
//     wchar_t in wide text.
//  2. A surrogate that is not part of a pair is carried as itself: UTF-16 keeps
//     the unit, wide text keeps the value, UTF-8 writes it in the three-byte
//     form (ED A0 80 to ED BF BF), which the UTF-8 decoder reads back. So text
//     with unpaired surrogates survives UTF-16 -> wide -> UTF-16 and
//     wide -> UTF-8 -> wide unchanged. A high surrogate followed by a low one is
//     a pair wherever it meets UTF-16, so two such wide values become one code
//     point after a trip through UTF-16.
//  3. What no encoding can carry becomes U+FFFD: a wide value above U+10FFFF
//     (or negative), and in UTF-8 input each maximal ill-formed subsequence
//     (a stray or invalid byte, a truncated, overlong or out-of-range
//     sequence), as the Unicode Standard recommends.
// The string classes never alter the units they hold; only these conversions
// apply the rules.
#include <string>
#include <string_view>

namespace ZEP::detail {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string WideToUTF8(std::wstring_view text);
std::wstring UTF8ToWide(std::string_view text);
std::u16string WideToUTF16(std::wstring_view text);
std::wstring UTF16ToWide(std::u16string_view text);
std::u16string UTF8ToUTF16(std::string_view text);
std::string UTF16ToUTF8(std::u16string_view text);

}  // namespace ZEP::detail
