/*
 * Pins down an ordered list of ids: AddWithUniquenessCheck refuses an id already held and reports
 * that, Add keeps repeats, and equality depends on order and count.
 */
#include "platform/zep/IdSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ZEP::IdSet;
using ZEP::UTF8String;

std::vector<std::string> Texts(const IdSet& set) {
  std::vector<std::string> out;
  for (const UTF8String& id : set) out.push_back(id.str());
  return out;
}

TEST(IdSet, UniquenessCheckAppendsOnlyNewIdsInOrder) {
  IdSet set;
  std::vector<bool> appended;
  // One flag is collected per request. The second "b" and the second "a" give false, while "B"
  // gives true because ids compare case-sensitively.
  for (const char* id : {"b", "a", "b", "c", "a", "B"}) appended.push_back(set.AddWithUniquenessCheck(id));
  EXPECT_EQ(Texts(set), (std::vector<std::string>{"b", "a", "c", "B"}));
  EXPECT_EQ(appended, (std::vector<bool>{true, true, false, true, false, true}));
}

TEST(IdSet, PlainAddKeepsRepeatsBecauseAPathMayPassAnIdTwice) {
  IdSet path;
  path.Add("asm");
  path.Add("occ");
  path.Add("asm");
  EXPECT_EQ(Texts(path), (std::vector<std::string>{"asm", "occ", "asm"}));
  EXPECT_EQ(path.Size(), 3u);
  EXPECT_EQ(path.At(2), UTF8String("asm"));
  // Index 3 equals the size and is the first one out of range; At throws there.
  EXPECT_THROW(path.At(3), std::out_of_range);
}

TEST(IdSet, EmptyMeansNoPathAndEqualityFollowsOrder) {
  EXPECT_TRUE(IdSet().IsEmpty());
  EXPECT_EQ(IdSet(), IdSet{});
  EXPECT_FALSE(IdSet{""}.IsEmpty()) << "a path of one empty id is still a path";
  EXPECT_EQ((IdSet{"a", "b"}), (IdSet{"a", "b"}));
  EXPECT_NE((IdSet{"a", "b"}), (IdSet{"b", "a"}));
  EXPECT_NE((IdSet{"a"}), (IdSet{"a", "a"}));
}

}  // namespace
