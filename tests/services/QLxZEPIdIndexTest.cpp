/*
 * Checks an index that gives each new id the next number, counting from 0, and translates between
 * the two. Insert reports the number and whether the id was new, and Find gives npos for an
 * unknown id. Numbers must stay fixed through repeats, growth and copying, since callers may use
 * them as positions.
 */
#include "services/QLxZEPIdIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ZEPIdIndex, NumbersIdsDenselyInFirstAddedOrder) {
  struct Step {
    const char* id;
    std::size_t wantNumber;
    bool wantAdded;
  };
  // Short ids are held in the table itself, long ones only by hash: both kinds.
  const Step steps[] = {{"b", 0, true},           {"a", 1, true},          {"b", 0, false},
                        {"", 2, true},            {"", 2, false},          {"ab", 3, true},
                        {"a", 1, false},          {"elevenchars", 4, true}, {"twelve chars", 5, true},
                        {"elevenchars", 4, false}, {"twelve chars", 5, false}, {"twelve charz", 6, true}};
  QLxZEPIdIndex index;
  EXPECT_EQ(index.Find("a"), QLxZEPIdIndex::npos) << "an empty index";
  for (const Step& step : steps) {
    SCOPED_TRACE(step.id);
    EXPECT_EQ(index.Insert(step.id), std::make_pair(step.wantNumber, step.wantAdded));
    EXPECT_EQ(index.Find(step.id), step.wantNumber);
    EXPECT_EQ(index.Id(step.wantNumber), step.id);
  }
  // Twelve inserts but seven different ids, the empty one included.
  EXPECT_EQ(index.Size(), 7u);
  EXPECT_EQ(index.Find("c"), QLxZEPIdIndex::npos);
  // A hint is only tried first: a wrong or out-of-range one changes no answer.
  for (std::size_t hint : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}, QLxZEPIdIndex::npos}) {
    SCOPED_TRACE(hint);
    EXPECT_EQ(index.Find("a", hint), 1u);
    EXPECT_EQ(index.Find("ab", hint), 3u);
    EXPECT_EQ(index.Find("c", hint), QLxZEPIdIndex::npos);
  }
}

// Texts are not normalised: another slash or another case makes another key.
TEST(ZEPIdIndex, KeysUtf16TextsByTheirCodeUnits) {
  struct Step {
    const char16_t* text;
    std::size_t wantNumber;
    bool wantAdded;
  };
  const Step steps[] = {{u"C:\\a\\b.ipt", 0, true}, {u"C:/a/b.ipt", 1, true}, {u"C:\\a\\b.ipt", 0, false},
                        {u"c:\\a\\b.ipt", 2, true},  {u"\u00e9", 3, true},    {u"\u00e9", 3, false}};
  QLxZEPIdIndex index;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.wantNumber);
    EXPECT_EQ(index.Insert(ZEP::UTF16String(step.text)), std::make_pair(step.wantNumber, step.wantAdded));
  }
}

TEST(ZEPIdIndex, KeepsEveryNumberAcrossGrowthAndCopies) {
  for (bool reserved : {false, true}) {
    SCOPED_TRACE(reserved ? "reserved" : "grown");
    QLxZEPIdIndex index;
    if (reserved) index.Reserve(5000);
    // Every other id is longer than a slot holds.
    auto id = [](int i) { return (i % 2 ? "a long identifier " : "i") + std::to_string(i); };
    for (int i = 0; i < 5000; ++i) ASSERT_EQ(index.Insert(id(i)).first, static_cast<std::size_t>(i));
    QLxZEPIdIndex copy = index;
    // Added to the copy only; the original must not see it.
    copy.Insert("extra");
    // An odd step visits both short and long ids.
    for (int i = 0; i < 5000; i += 7) {
      ASSERT_EQ(index.Find(id(i)), static_cast<std::size_t>(i));
      ASSERT_EQ(copy.Find(id(i)), static_cast<std::size_t>(i));
      ASSERT_EQ(index.Id(static_cast<std::size_t>(i)), id(i));
    }
    EXPECT_EQ(index.Find("extra"), QLxZEPIdIndex::npos);
    EXPECT_EQ(copy.Find("extra"), 5000u);
    // 5000 makes a short id and 5001 a long one, so misses of both kinds are tried.
    EXPECT_EQ(index.Find(id(5000)), QLxZEPIdIndex::npos);
    EXPECT_EQ(index.Find(id(5001)), QLxZEPIdIndex::npos);
  }
}

}  // namespace
