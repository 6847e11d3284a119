#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/com/CComVariant.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "support/AttachedModule.h"

namespace {

using VrnUtilsOptions = AttachedModule;

// Changes the type tag and leaves the payload bits alone, so nothing is converted. Use it for
// plain numbers only: the variant frees its content by tag, and a relabelled string would not be
// released.
CComVariant Typed(CComVariant v, VARTYPE vt) {
  v.vt = vt;
  return v;
}

TEST_F(VrnUtilsOptions, ReadAPIOptionCopiesThePresentEntry) {
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"Name", CComVariant(L"value")}});
  // Starts at 3 so that the two failing reads can be seen to leave the caller's value alone.
  CComVariant out(3);
  EXPECT_FALSE(QLxVrnUtils::ReadAPIOption(map, CComBSTR(L"Missing"), out));
  EXPECT_TRUE(out == CComVariant(3));
  EXPECT_FALSE(QLxVrnUtils::ReadAPIOption(nullptr, CComBSTR(L"Name"), out));
  EXPECT_TRUE(QLxVrnUtils::ReadAPIOption(map, CComBSTR(L"Name"), out));
  EXPECT_TRUE(out == CComVariant(L"value"));
}

TEST_F(VrnUtilsOptions, WriteAPIOptionAddsWhenAbsentAndPutsWhenPresent) {
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"First", CComVariant(1)}, {L"Second", CComVariant(2)}});
  // The entry changes from a number to text but keeps its place in the map, so the type of the old
  // value does not matter.
  QLxVrnUtils::WriteAPIOption(map, CComBSTR(L"First"), CComVariant(L"replaced"));
  auto entries = standin::NameValueMapEntries(map);
  ASSERT_EQ(entries.size(), 2u) << "a present entry is replaced in place";
  EXPECT_EQ(entries[0].name, L"First");
  EXPECT_TRUE(entries[0].value == CComVariant(L"replaced"));

  QLxVrnUtils::WriteAPIOption(map, CComBSTR(L"Third"), CComVariant(true));
  entries = standin::NameValueMapEntries(map);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].name, L"Third");
  EXPECT_TRUE(entries[2].value == CComVariant(true));

  QLxVrnUtils::WriteAPIOption(nullptr, CComBSTR(L"Third"), CComVariant(true));
  EXPECT_EQ(standin::NameValueMapEntries(map).size(), 3u) << "no map: nothing written";
}

// The result -1 is reserved for "no usable integer", so a stored -1 has to come back as -2.
// VARIANT_TRUE is stored as -1 and therefore reads as -2 as well, while VARIANT_FALSE reads as 0.
TEST_F(VrnUtilsOptions, ReadAPIOptionAsIntKeepsMinusOneForAbsent) {
  struct Case {
    const char* what;
    std::vector<standin::NameValueEntry> entries;
    int expected;
  };
  // Integers are accepted by type tag, not by whether the value would fit: VT_R8 3.0 and VT_I8 4
  // are refused just like text.
  const Case cases[] = {
      {"absent", {}, -1},
      {"VT_I4 5", {{L"n", CComVariant(5)}}, 5},
      {"VT_I4 0", {{L"n", CComVariant(0)}}, 0},
      {"stored -1", {{L"n", CComVariant(-1)}}, -2},
      {"VT_INT -7", {{L"n", CComVariant(-7, VT_INT)}}, -7},
      {"VT_I2 -300", {{L"n", CComVariant(short{-300})}}, -300},
      {"VT_BOOL true", {{L"n", CComVariant(true)}}, -2},
      {"VT_BOOL false", {{L"n", CComVariant(false)}}, 0},
      {"VT_BSTR", {{L"n", CComVariant(L"12")}}, -1},
      {"VT_R8", {{L"n", CComVariant(3.0)}}, -1},
      {"VT_I8", {{L"n", CComVariant(static_cast<long long>(4))}}, -1},
      {"VT_EMPTY", {{L"n", CComVariant()}}, -1},
      {"VT_UI2 as VT_I2 payload", {{L"n", Typed(CComVariant(short{-2}), VT_UI2)}}, -1},
  };
  for (const Case& c : cases) {
    CComPtr<NameValueMap> map = standin::NewNameValueMap(c.entries);
    EXPECT_EQ(QLxVrnUtils::ReadAPIOptionAsInt(map, CComBSTR(L"n")), c.expected) << c.what;
  }
  EXPECT_EQ(QLxVrnUtils::ReadAPIOptionAsInt(nullptr, CComBSTR(L"n")), -1);
}

TEST_F(VrnUtilsOptions, InitialOptionsFromRegistryOnlyAsksTheMapInsideAnAutomationCall) {
  struct Case {
    const char* what;
    bool inAPICall;
    bool haveMap;
    std::vector<standin::NameValueEntry> entries;
    bool expected;
  };
  // Outside a call the answer is true even if the map says 0. Inside, it takes an entry that reads
  // as a non-zero integer: -1 and VARIANT_TRUE read as -2 and count as yes, while text and an
  // absent entry read as -1 and count as no.
  const Case cases[] = {
      {"outside, no map", false, false, {}, true},
      {"outside, map says 0", false, true, {{L"InitialFromRegistry", CComVariant(0)}}, true},
      {"inside, no map", true, false, {}, false},
      {"inside, absent", true, true, {{L"Other", CComVariant(1)}}, false},
      {"inside, 0", true, true, {{L"InitialFromRegistry", CComVariant(0)}}, false},
      {"inside, VARIANT_FALSE", true, true, {{L"InitialFromRegistry", CComVariant(false)}}, false},
      {"inside, 1", true, true, {{L"InitialFromRegistry", CComVariant(1)}}, true},
      {"inside, VARIANT_TRUE", true, true, {{L"InitialFromRegistry", CComVariant(true)}}, true},
      {"inside, -1", true, true, {{L"InitialFromRegistry", CComVariant(-1)}}, true},
      {"inside, text", true, true, {{L"InitialFromRegistry", CComVariant(L"1")}}, false},
  };
  for (const Case& c : cases) {
    standin::SetInAPICall(c.inAPICall);
    CComPtr<NameValueMap> map = standin::NewNameValueMap(c.entries);
    EXPECT_EQ(QLxVrnUtils::InitialOptionsFromRegistry(c.haveMap ? map.p : nullptr), c.expected) << c.what;
  }
}

}  // namespace
