/*
 * Checks the UTF-8 and UTF-16 string classes against each other and against wide text. Well-formed
 * text has to come through each conversion unchanged, lone surrogates are carried along, and what
 * cannot be decoded reads as U+FFFD without altering the stored bytes. Further tests cover
 * ordering, null input and strings built from constants. The expected values assume a wchar_t that
 * holds a whole code point.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/zep/AnnotationLabelExtensionData.h"
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

namespace {

using ZEP::UTF16String;
using ZEP::UTF8String;

TEST(FrameworkText, WellFormedTextKeepsItsExactEncodingThroughEveryForm) {
  struct Case {
    // The three fields spell the same text, so each one serves as the expected result of
    // converting from the others.
    std::wstring wide;
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {L"", "", u""},
      {L"Body 1", "Body 1", u"Body 1"},
      {L"caf\u00E9", "caf\xC3\xA9", u"caf\u00E9"},
      {L"\u20AC\u65E5\u672C", "\xE2\x82\xAC\xE6\x97\xA5\xE6\x9C\xAC", u"\u20AC\u65E5\u672C"},
      {L"\uFFFF", "\xEF\xBF\xBF", u"\uFFFF"},
      // Beyond the BMP: one wchar_t, a surrogate pair in UTF-16, four UTF-8 bytes.
      {L"\U0001F600", "\xF0\x9F\x98\x80", {char16_t(0xD83D), char16_t(0xDE00)}},
      {L"a\U0001D11Eb\U0010FFFF",
       "a\xF0\x9D\x84\x9E"
       "b\xF4\x8F\xBF\xBF",
       {u'a', char16_t(0xD834), char16_t(0xDD1E), u'b', char16_t(0xDBFF), char16_t(0xDFFF)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.utf8);
    const UTF8String u8(c.wide.c_str());
    const UTF16String u16(c.wide);
    EXPECT_EQ(u8.str(), c.utf8);
    EXPECT_EQ(u16.str(), c.utf16);
    EXPECT_EQ(u8.ToWString(), c.wide);
    EXPECT_EQ(u16.ToWString(), c.wide);
    // These two lines convert between the classes directly, without the test passing through wide
    // text itself.
    EXPECT_EQ(UTF16String(u8).str(), c.utf16);
    EXPECT_EQ(UTF8String(u16).str(), c.utf8);
  }
}

TEST(FrameworkText, UnpairedSurrogatesAreCarriedAsThemselves) {
  // UTF-16 keeps a lone unit through wide text.
  for (std::u16string units : {std::u16string{char16_t(0xD800)}, std::u16string{char16_t(0xDC00), u'a'},
                               std::u16string{u'a', char16_t(0xDBFF)}}) {
    // The round trip goes from units to wide text and back. A lone 0xD800 has to become one wide
    // value of the same number, not U+FFFD.
    EXPECT_EQ(UTF16String(UTF16String(units).ToWString()).str(), units);
  }
  // Wide text keeps a lone surrogate through UTF-8, written in its three-byte form.
  const std::wstring lone{wchar_t(0xD83D), L'x'};
  const UTF8String u8(lone);
  // 0xD83D splits into the bits 1101, 100000 and 111101, which gives ED A0 BD. The x is the second
  // wide character.
  EXPECT_EQ(u8.str(), "\xED\xA0\xBDx");
  EXPECT_EQ(u8.ToWString(), lone);
  // Two wide surrogate values that form a pair become one code point through UTF-16.
  const std::wstring halves{wchar_t(0xD83D), wchar_t(0xDE00)};
  // The pair combines as 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  EXPECT_EQ(UTF16String(halves).ToWString(), L"\U0001F600");
}

TEST(FrameworkText, WhatNoEncodingCarriesReadsAsReplacementCharacter) {
  // Some byte strings are split into two literals because a hex escape would otherwise swallow a
  // following letter such as A or b.
  struct Case {
    std::string bytes;
    std::wstring wide;
  } cases[] = {
      {"\xC3", L"\uFFFD"},                          // truncated two-byte form
      {"\xE2\x82"
       "A",
       L"\uFFFDA"},                                  // truncated three-byte form: one U+FFFD
      {"\xC0\xAF", L"\uFFFD\uFFFD"},                // overlong: bad lead, stray byte
      {"\xE0\x80\x80", L"\uFFFD\uFFFD\uFFFD"},      // overlong three-byte form
      {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"a\x80"
       "b\xFF",
       L"a\uFFFDb\uFFFD"},                           // stray continuation, invalid byte
  };
  for (const Case& c : cases) {
    const UTF8String text(c.bytes);
    EXPECT_EQ(text.ToWString(), c.wide) << testing::PrintToString(c.bytes);
    EXPECT_EQ(UTF16String(text).ToWString(), c.wide);
    EXPECT_EQ(text.str(), c.bytes) << "the string itself keeps its bytes";
  }
  // Both values lie outside Unicode, and each becomes one U+FFFD, which is EF BF BD in UTF-8.
  const std::wstring tooLarge{wchar_t(0x110000), wchar_t(-1)};
  EXPECT_EQ(UTF8String(tooLarge).str(), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(UTF16String(tooLarge).str(), u"\uFFFD\uFFFD");
}

TEST(FrameworkText, UTF16OrdersByCodeUnitsWhereWideTextOrdersByCodePoints) {
  // U+FF21 is below U+1F600 as a code point, but its unit 0xFF21 is above the
  // lead surrogate 0xD83D of U+1F600.
  const std::wstring fullwidthA = L"\uFF21";
  const std::wstring emoji = L"\U0001F600";
  // Establishes the wide order first, so that the next line shows the two orders really disagree
  // for this pair.
  ASSERT_LT(fullwidthA, emoji);
  EXPECT_LT(UTF16String(emoji), UTF16String(fullwidthA));
  EXPECT_GT(UTF16String(fullwidthA), UTF16String(emoji));
  // UTF-8 orders by bytes, which is code point order.
  EXPECT_LT(UTF8String(fullwidthA), UTF8String(emoji));
  EXPECT_LT(UTF8String("a\xFF"), UTF8String("b")) << "bytes compare unsigned";
  EXPECT_LT(UTF8String("abc"), UTF8String("abd"));
}

TEST(FrameworkText, ComparesByValueAndTreatsNullAsEmpty) {
  EXPECT_EQ(UTF8String("id"), UTF8String(std::string("id")));
  EXPECT_NE(UTF8String("id"), UTF8String("Id"));
  EXPECT_EQ(UTF16String(L"x"), UTF16String(u"x"));
  EXPECT_TRUE(UTF8String(static_cast<const char*>(nullptr)).empty());
  EXPECT_TRUE(UTF8String(static_cast<const wchar_t*>(nullptr)).empty());
  EXPECT_TRUE(UTF16String(static_cast<const char16_t*>(nullptr)).empty());
  EXPECT_TRUE(UTF16String(static_cast<const wchar_t*>(nullptr)).empty());
  EXPECT_STREQ(UTF8String().c_str(), "");
  // With an explicit length the NUL in the middle counts as data; a pointer alone would end the
  // text there.
  EXPECT_EQ(UTF8String("a\0b", 3).size(), 3u);
}

// constinit makes the compiler reject this line unless the constructor can run at compile time, so
// the constant is ready before any dynamic initialisation.
constinit const UTF8String kScratchConstant{UTF8String::kConstant, "CONST"};

TEST(FrameworkText, ConstantStringActsAsAnyOtherAndCopiesBeforeChange) {
  UTF8String copy = kScratchConstant;
  EXPECT_EQ(copy, UTF8String("CONST"));
  EXPECT_STREQ(copy.c_str(), "CONST");
  copy += UTF8String("-1");
  // Source and target are the same object here, so the append must not read text that its own
  // growth has already moved or changed.
  copy += copy;
  EXPECT_EQ(copy.str(), "CONST-1CONST-1");
  EXPECT_EQ(kScratchConstant.str(), "CONST");
  UTF8String cleared = kScratchConstant;
  // This copy has not been modified before, so clear has to cope with text that still comes
  // straight from the constant.
  cleared.clear();
  EXPECT_TRUE(cleared.empty());
}

TEST(FrameworkText, AnnotationLabelKindIdIsAnUpperCaseGuidOfItsOwn) {
  const std::string id = ZEP::PMI3DAExtensionData::AnnotationLabelExtensionData::kExtensionDataTypeId.str();
  // 32 hexadecimal digits and 4 hyphens make 36 characters. Groups of 8, 4, 4, 4 and 12 digits put
  // the hyphens at 8, 13, 18 and 23.
  ASSERT_EQ(id.size(), 36u);
  for (std::size_t i = 0; i < id.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23)
      EXPECT_EQ(id[i], '-') << i;
    else
      EXPECT_TRUE((id[i] >= '0' && id[i] <= '9') || (id[i] >= 'A' && id[i] <= 'F')) << i;
  }
  // The id has to stay distinct from the six listed here; giving it one of these values fails the
  // test.
  for (const char* other :
       {"98B52997-77F5-498D-8AFF-ED3B074F1BCC", "1B694403-EF27-4E28-8499-BA730DC04434",
        "D98D7568-BECE-4FA7-8436-753192DD086B", "26C45EC8-C6DA-4836-90A9-C50421B25686",
        "66A95D96-E267-4B3C-940D-EFC0B536759F", "ACBF986D-1ADE-488A-8E8F-B0786EA13099"}) {
    EXPECT_NE(id, other);
  }
}

}  // namespace
