#include <gtest/gtest.h>

#include <string>

#include "platform/lw/LWxStringUtil.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/LwControls.h"
#include "services/QLxStrUtils.h"

namespace {

class NamesAndTexts : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

TEST_F(NamesAndTexts, GroupNamesAndBlankTexts) {
  // The host's list of characters a group name must not hold is \ / : * ? " < > |.
  struct Case {
    const wchar_t* name;
    bool invalid;
    const wchar_t* replaced;
  } cases[] = {
      {L"Group 1", false, L"Group 1"},
      {L"a/b\\c", true, L"a_b_c"},
      {L"x:y*z?\"<>|", true, L"x_y_z_____"},
      {L"", false, L""},
      {L"M\u00FCller.1", false, L"M\u00FCller.1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QLxStrUtils::IsInvalidGroupName(c.name), c.invalid) << c.name;
    EXPECT_EQ(QLxStrUtils::Replace_Bad_Group_Chars(c.name), c.replaced) << c.name;
  }
  for (const wchar_t* blank : {L"", L" ", L" \t\r\n"})
    EXPECT_TRUE(QLxStrUtils::IsWhiteSpaceOrEmptyString(blank));
  for (const wchar_t* text : {L"a", L" a ", L"\u00A0x"})
    EXPECT_FALSE(QLxStrUtils::IsWhiteSpaceOrEmptyString(text));
  EXPECT_EQ(QLxStrUtils::ConstructStringFromAttributes(L"Material", L"Steel"), L"$N$Material$V$Steel");
  EXPECT_EQ(QLxStrUtils::ConstructStringFromAttributes(L"", L""), L"$N$$V$");
}

// Line 1: "12.5" in a text font, then "n" (diameter) in the symbol font.
// Line 2: a collection whose design-data strings 1, 33, 43 and 44 (44 in the
// symbol font) and a complex string stand in the line, then " mm".
class SimpleString : public NamesAndTexts {
 protected:
  void SetUp() override {
    NamesAndTexts::SetUp();
    LWxTextCollection* collection = standin::NewTextCollection(
        &segment, 9,
        {standin::NewKNxString(&segment, 1, L"+0.1"), standin::NewKNxString(&segment, 33, L"skip"),
         standin::NewComplexString(&segment, 2, {{standin::Frag(L"nested")}}),
         standin::NewKNxString(&segment, 43, L"skip"),
         standin::NewKNxString(&segment, 44, L"m", kLWxVqgdtFont)});
    text = standin::NewComplexString(
        &segment, 7,
        {{standin::Frag(L"12.5", 0), standin::Frag(L"n", kLWxVqgdtFont)},
         {standin::Frag(collection), standin::Frag(L" mm")}});
  }
  NHeSegment segment;
  LWxComplexString* text = nullptr;
};

TEST_F(SimpleString, JoinsLinesFragmentsAndCollectionStrings) {
  EXPECT_EQ(QLxStrUtils::ConvertToSimpleString(text, nullptr), L"12.5\u2300+0.1\u24C2 mm");
  EXPECT_EQ(QLxStrUtils::ConvertToSimpleString({}, nullptr), L"");
  standin::FailNext("NHeStaticInterfaceSet::GetInterface");  // no dimension-text utility
  EXPECT_EQ(QLxStrUtils::ConvertToSimpleString(text, nullptr), L"");
}

// root(100) { s1(1), c2(2) { s3(3), c2b(2) }, s4(4), c5(5) { s7a(7) }, s7(7), c8(8) { s8(8) } }
TEST_F(NamesAndTexts, FindKNxStringSearchesDirectStringsFirstThenDepthFirst) {
  NHeSegment segment;
  KNxString* s1 = standin::NewKNxString(&segment, 1, L"1");
  KNxString* s3 = standin::NewKNxString(&segment, 3, L"3");
  LWxTextCollection* c2 = standin::NewTextCollection(&segment, 2, {s3});
  c2->AddString(standin::NewTextCollection(&segment, 2));
  KNxString* s4 = standin::NewKNxString(&segment, 4, L"4");
  KNxString* s7a = standin::NewKNxString(&segment, 7, L"7a");
  KNxString* s7 = standin::NewKNxString(&segment, 7, L"7");
  KNxString* s8 = standin::NewKNxString(&segment, 8, L"8");
  LWxTextCollection* root = standin::NewTextCollection(
      &segment, 100,
      {s1, c2, s4, standin::NewTextCollection(&segment, 5, {s7a}), s7,
       standin::NewTextCollection(&segment, 8, {s8})});
  struct Case {
    int id;
    KNxString* found;
  } cases[] = {
      {1, s1}, {3, s3}, {4, s4},
      {7, s7},         // the collection's own string of that id comes before nested ones
      {8, s8},         // found inside the direct string of that id
      {2, nullptr},    // the direct string is a collection, and nothing inside is a 2
      {100, nullptr},  // the root's own id, but a collection is no design-data string
      {6, nullptr},
  };
  for (const Case& c : cases) {
    NHeRef<KNxString> found = QLxStrUtils::FindKNxString(NHeRef<KNxBaseString>(root), c.id);
    EXPECT_EQ(found.GetTarget(), c.found) << c.id;
  }
  EXPECT_EQ(QLxStrUtils::FindKNxString(NHeRef<KNxBaseString>(s4), 4).GetTarget(), s4);
  EXPECT_FALSE(QLxStrUtils::FindKNxString(NHeRef<KNxBaseString>(s4), 5).HasTarget());
  EXPECT_FALSE(QLxStrUtils::FindKNxString({}, 1).HasTarget());

  // A collection that holds itself ends the search instead of recursing forever.
  LWxTextCollection* loop = standin::NewTextCollection(&segment, 50);
  loop->AddString(NHeRef<KNxBaseString>(loop));
  loop->AddString(NHeRef<KNxBaseString>(s1));
  EXPECT_EQ(QLxStrUtils::FindKNxString(NHeRef<KNxBaseString>(loop), 1).GetTarget(), s1);
  EXPECT_FALSE(QLxStrUtils::FindKNxString(NHeRef<KNxBaseString>(loop), 9).HasTarget());
}

TEST_F(NamesAndTexts, ConversionsAreThoseOfTheHost) {
  const std::wstring original = L"\\FVQGDT;n\\F;5";
  std::wstring ours = original, host = original;
  QLxStrUtils::ConvertVqgdtTextToUnicode(ours, nullptr);
  LWxStringUtil::ConvertVqgdtTextToUnicode(host, nullptr);
  EXPECT_EQ(ours, host);
  QLxStrUtils::RemoveFontTokens(ours);
  EXPECT_EQ(ours, L"\u23005");
  std::wstring whole = L"n";
  QLxStrUtils::ConvertWholeStringToUnicode(whole, nullptr, kLWxVqgdtFont);
  EXPECT_EQ(whole, L"\u2300");
}

}  // namespace
