/*
 * Checks which line type codes are native and that filling a pattern gives scaled dash and gap
 * lengths.
 */
#include "platform/wl/NQxLineType.h"

#include <gtest/gtest.h>

namespace {

TEST(NQxLineType, NativeCodesAndTheirScaledPatterns) {
  struct Case {
    unsigned code;
    bool native;
    std::vector<float> pattern;  // at scale 2
  };
  const Case cases[] = {
      {28099, false, {}},
      {28100, false, {}},
      {28101, true, {12, 6}},
      {28107, true, {24, 4, 2, 4}},
      {28113, true, {2, 10}},
      {28114, true, {36, 4, 6, 4, 6, 4}},
      {28115, false, {}},
      {0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(NQxLineType::IsNativeLineType(c.code), c.native);
    // The seed value must vanish even for a code that is refused: 28100 returns false and still
    // leaves the vector empty.
    std::vector<float> pattern = {99.0f};
    EXPECT_EQ(NQxLineType::FillNativePattern(pattern, c.code, 2.0), c.native);
    EXPECT_EQ(pattern, c.pattern) << "the pattern is replaced, never appended to";
  }
  // Walks the whole native range, both ends included, so codes missing from the table above are
  // checked for a complete set of pairs too.
  for (unsigned code = 28101; code <= 28114; ++code) {
    SCOPED_TRACE(code);
    std::vector<float> pattern;
    ASSERT_TRUE(NQxLineType::FillNativePattern(pattern, code, 1.0));
    EXPECT_EQ(pattern.size() % 2, 0u) << "dash and gap pairs";
  }
}

}  // namespace
