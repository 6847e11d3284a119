#pragma once
// Conversions of the host's annotation texts to plain Unicode.
//
// The host's symbol fonts are not on this platform, so the stand-in fixes its
// own small, deterministic text form:
//  - Fonts are ids. Font 1 (kLWxVqgdtFont) is the GD&T symbol font "VQGDT"; every
//    other id is a text font whose characters are already Unicode.
//  - Inside a text, a font token "\F<name>;" switches the font of what follows:
//    "\FVQGDT;" (the name ignores case) to the symbol font, any other name,
//    "\F;" included, back to a text font. "\\" is a literal backslash, and a
//    "\F" without its ";" is plain text.
//  - In the symbol font these letters stand for GD&T symbols:
//      a U+2220 angularity        b U+27C2 perpendicularity  c U+23E5 flatness
//      d U+2313 surface profile   e U+25CB circularity       f U+2225 parallelism
//      g U+232D cylindricity      h U+2197 circular runout   i U+232F symmetry
//      j U+2316 position          k U+2312 line profile      l U+24C1 least material
//      m U+24C2 maximum material  n U+2300 diameter          p U+24C5 projected zone
//      r U+25CE concentricity     s U+24C8 regardless of size
//      t U+2330 total runout      u U+23E4 straightness
//    every other character stays as it is.
// The document argument is where the host would find the document's fonts; the
// stand-in needs none, and a null document is accepted.
#include <string>

class YKxSceneDoc;

inline constexpr int kLWxVqgdtFont = 1;

namespace LWxStringUtil {

// Converts the symbol-font runs of the text (after "\FVQGDT;" tokens) to Unicode;
// the tokens themselves stay.
void ConvertVqgdtTextToUnicode(std::wstring& text, YKxSceneDoc* document);

// Converts the whole text as written in `font`: in the symbol font every
// character is converted; in any other font nothing changes.
void ConvertWholeStringToUnicode(std::wstring& text, YKxSceneDoc* document, int font);

// Removes every font token ("\F<name>;"); "\\" and everything else stay.
void RemoveFontTokens(std::wstring& text);

}  // namespace LWxStringUtil
