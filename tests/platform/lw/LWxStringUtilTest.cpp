/*
 * Checks the conversion of font-coded annotation text to Unicode symbols, the removal of font
 * tokens, and the utility that splits a dimension text into lines. A table runs each text through
 * both conversions on separate copies, because they edit the string in place. A last test compares
 * running times on a text and one four times as long.
 */
#include "platform/lw/LWxStringUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/LwControls.h"
#include "platform/wn/WNxDimTextUtil.h"
#include "support/Timing.h"

namespace {

TEST(AnnotationTextConversion, SymbolRunsTokensAndWholeStrings) {
  struct Case {
    const wchar_t* text;
    const wchar_t* vqgdt;     // ConvertVqgdtTextToUnicode
    const wchar_t* noTokens;  // RemoveFontTokens of the original
  } cases[] = {
      {L"", L"", L""},
      {L"plain n", L"plain n", L"plain n"},
      {L"\\FVQGDT;n\\F;12.5", L"\\FVQGDT;\u2300\\F;12.5", L"n12.5"},
      {L"\\Fvqgdt;jm\\FArial;jm", L"\\Fvqgdt;\u2316\u24C2\\FArial;jm", L"jmjm"},
      {L"\\FVQGDT;x?", L"\\FVQGDT;x?", L"x?"},              // no symbol for these
      {L"\\FVQGDT;a\\\\b", L"\\FVQGDT;\u2220\\\\\u27C2", L"a\\\\b"},  // "\\" is a literal backslash
      {L"\\FVQGDT n", L"\\FVQGDT n", L"\\FVQGDT n"},         // no ";": not a token
      {L"\\F;", L"\\F;", L""},
      {L"\\FVQGDT\\FVQGDT;n", L"\\FVQGDT\\FVQGDT;\u2300", L"\\FVQGDTn"},  // a name stops at a backslash
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    std::wstring converted = c.text;
    LWxStringUtil::ConvertVqgdtTextToUnicode(converted, nullptr);
    EXPECT_EQ(converted, c.vqgdt);
    std::wstring stripped = c.text;
    LWxStringUtil::RemoveFontTokens(stripped);
    EXPECT_EQ(stripped, c.noTokens);
  }
  std::wstring whole = L"nmz";
  // With 0 as the font the string stays as it is. With the symbol font n and m are converted
  // without any token, and z stays because it has no symbol.
  LWxStringUtil::ConvertWholeStringToUnicode(whole, nullptr, 0);
  EXPECT_EQ(whole, L"nmz");
  LWxStringUtil::ConvertWholeStringToUnicode(whole, nullptr, kLWxVqgdtFont);
  EXPECT_EQ(whole, L"\u2300\u24C2z");
}

TEST(AnnotationTextConversion, TheDimensionTextUtilityReadsLines) {
  standin::Reset();
  NHeSegment segment;
  // The second line has no fragments but still counts, which makes two lines with the valid
  // indexes 0 and 1.
  auto* text = standin::NewComplexString(&segment, 7, {{standin::Frag(L"a", 0)}, {}});
  auto* util = dynamic_cast<WNxDimTextUtil*>(NHeStaticInterfaceSet::GetInterface(ZOxGuidForWNxDimTextUtil));
  ASSERT_NE(util, nullptr);
  EXPECT_EQ(util->GetNumberOfLines(text), 2);
  EXPECT_EQ(util->GetNumberOfLines({}), 0);
  NHeRef<LWxComplexString> first = util->GetLineString(text, 0);
  ASSERT_TRUE(first.HasTarget());
  std::vector<LWxLineFrag> frags;
  first->GetLineFrags(frags);
  ASSERT_EQ(frags.size(), 1u);
  EXPECT_EQ(frags[0].GetText(), L"a");
  EXPECT_FALSE(util->GetLineString(text, 2).HasTarget());
  EXPECT_FALSE(util->GetLineString(text, -1).HasTarget());
  standin::FailNext("NHeStaticInterfaceSet::GetInterface");
  EXPECT_EQ(NHeStaticInterfaceSet::GetInterface(ZOxGuidForWNxDimTextUtil), nullptr);
  standin::Reset();
}

// A text full of "\F" without ";" is converted in one pass: four times the text
// takes about four times as long, not sixteen.
TEST(AnnotationTextConversion, ConversionsTakeTimeLinearInTheText) {
  const std::pair<const char*, std::function<void(std::wstring&)>> conversions[] = {
      {"ConvertVqgdtTextToUnicode", [](std::wstring& t) { LWxStringUtil::ConvertVqgdtTextToUnicode(t, nullptr); }},
      {"RemoveFontTokens", [](std::wstring& t) { LWxStringUtil::RemoveFontTokens(t); }},
  };
  auto text = [](std::size_t tokens) {
    std::wstring t;
    // Each token is three characters long, so 10000 / 3 gives 3333 tokens or 9999 characters, and
    // 40000 / 3 gives 13333 tokens or 39999.
    for (std::size_t i = 0; i < tokens; ++i) t += L"\\Fx";
    return t;
  };
  const std::wstring small = text(10000 / 3), large = text(40000 / 3);
  for (const auto& [name, convert] : conversions) {
    SCOPED_TRACE(name);
    // The init-capture is needed because a structured binding can't be captured by name before
    // C++20. The inner function holds references, so the original texts must outlive the timing.
    const auto converting = [&convert = convert](const std::wstring& original) {
      return [&convert, &original] {
        // Each run works on a new copy, as a converted text would no longer be the same input.
        std::wstring t = original;
        convert(t);
      };
    };
    const auto [n, n4] = BestSecondsOfEach(converting(small), converting(large));
    if (kTimingIsFaithful) {
      // The limit of 6 lies between the 4 of linear and the 16 of quadratic growth, which leaves
      // room for noise.
      EXPECT_LT(n4, 6 * n) << "N: " << n << " s, 4N: " << n4 << " s";
    }
  }
}

}  // namespace
