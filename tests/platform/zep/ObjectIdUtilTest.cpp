/*
 * Fixes the text that ids are composed into. Parts of a segment are joined by ';', segments by
 * '|', and the triple form ends with the number of parts. A backslash goes before any of these
 * three characters inside a part. The first test compares exact strings; the second takes pairs
 * that would collide without the escapes or the count.
 */
#include "platform/zep/ObjectIdUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ZEP::IdSet;
using ZEP::UTF8String;
namespace ids = ZEP::ObjectIdUtil;

// The text form is persistent (re-imports match objects by it), so these
// strings must never change.
TEST(ObjectIdUtil, ComposesTheFixedTextForm) {
  struct Case {
    UTF8String composed;
    std::string expected;
  } cases[] = {
      {ids::ComposeSingleSegmentId(IdSet{"1.000000", "0.500000", "0.000000", "1.000000"}),
       "1.000000;0.500000;0.000000;1.000000"},
      {ids::ComposeSingleSegmentId(UTF8String("LustrinGUID_1_2_3_4")), "LustrinGUID_1_2_3_4"},
      {ids::ComposeSingleSegmentId(IdSet{"a;b", "c|d", "e\\f"}), "a\\;b;c\\|d;e\\\\f"},
      {ids::ComposeTripleSegmentId("P", "42"), "P|42|1"},
      {ids::ComposeTripleSegmentId("P", IdSet{"3", "Set"}), "P|3;Set|2"},
      {ids::ComposeTripleSegmentId("Q\\1|x", "7"), "Q\\\\1\\|x|7|1"},
      {ids::ComposeTripleSegmentId("P", IdSet{}), "P||0"},
      {ids::ComposeTripleSegmentId("", ""), "||1"},
  };
  // The parts a;b and c|d come out as a\;b;c\|d, so only an unescaped ';' separates parts.
  for (const Case& c : cases) EXPECT_EQ(c.composed.str(), c.expected);
}

TEST(ObjectIdUtil, DifferentSegmentsGiveDifferentIds) {
  struct Pair {
    UTF8String a;
    UTF8String b;
  } pairs[] = {
      {ids::ComposeSingleSegmentId(IdSet{"a;b"}), ids::ComposeSingleSegmentId(IdSet{"a", "b"})},
      {ids::ComposeTripleSegmentId("a|b", "c"), ids::ComposeTripleSegmentId("a", IdSet{"b|c"})},
      {ids::ComposeTripleSegmentId("P", IdSet{}), ids::ComposeTripleSegmentId("P", IdSet{""})},
      {ids::ComposeTripleSegmentId("P", "1;2"), ids::ComposeTripleSegmentId("P", IdSet{"1", "2"})},
      {ids::ComposeSingleSegmentId(IdSet{"a\\", "b"}), ids::ComposeSingleSegmentId(IdSet{"a;b"})},
      {ids::ComposeTripleSegmentId("P\\", "x"), ids::ComposeTripleSegmentId("P", "\\x")},
  };
  // With no parts the triple form is P||0, and with one empty part it is P||1, so the count alone
  // tells them apart.
  for (const Pair& p : pairs) EXPECT_NE(p.a, p.b) << p.a.str() << " vs " << p.b.str();
}

}  // namespace
