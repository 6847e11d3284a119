// Random ids and their compact names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/zox/ZOxGUID.h"

namespace {

// A name is the id read as one 128-bit number, most significant byte first, in base 36 and padded
// with zeros to 25 digits. A last byte of 36 therefore gives 23 zeros and then "10".
TEST(ZOxGUIDName, CompactUpperCaseDigitsAndDistinct) {
  struct Case {
    const char* name;
    ZOxGUID id;
    std::wstring expected;
  };
  const Case cases[] = {
      {"zero", ZOxGUID{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}}, std::wstring(25, L'0')},
      {"one", ZOxGUID{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}}, std::wstring(24, L'0') + L"1"},
      {"thirty-five", ZOxGUID{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 35}}, std::wstring(24, L'0') + L"Z"},
      {"thirty-six", ZOxGUID{0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 36}}, std::wstring(23, L'0') + L"10"},
      // 2^128 - 1 in base 36.
      {"all ones", ZOxGUID{0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
       L"F5LXX1ZZ5PNORYNQGLHZMSP33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.id.GetName(), c.expected);
  }
  // Random ids have no expected text, so only the length limit, the alphabet and the absence of
  // repeats are checked.
  std::set<std::wstring> names;
  for (int i = 0; i < 200; ++i) {
    ZOxGUID id{};
    ASSERT_TRUE(id.Randomize());
    const std::wstring name = id.GetName();
    EXPECT_LE(name.size(), 27u);
    for (wchar_t ch : name) EXPECT_TRUE((ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9'));
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 200u);

  // The forced failure must be reported by the return value and leave the id's fields as they
  // were.
  standin::FailNext("ZOxGUID::Randomize");
  ZOxGUID kept{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_FALSE(kept.Randomize());
  EXPECT_EQ(kept, (ZOxGUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}}));
}

}  // namespace
