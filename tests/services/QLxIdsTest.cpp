// Persistent ids of QLxZEPUtils and QLxIdUtils.
#include <gtest/gtest.h>

#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxNode.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/zep/ObjectIdUtil.h"
#include "services/QLxIdUtils.h"
#include "services/QLxZEPUtils.h"

namespace {

using ZEP::UTF8String;
namespace Ids = ZEP::ObjectIdUtil;

// Reset gives each test a clean host. The nodes are created in the segment, and the tests hold
// plain pointers or references to them without deleting them on their own, apart from the one test
// that needs a deleted node.
class PersistentIds : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  NHeSegment segment;
};

TEST_F(PersistentIds, ColourIsTheSingleSegmentOfItsFourChannelsInUpperCase) {
  UTF8String id;
  EXPECT_TRUE(QLxZEPUtils::CreateRenderStyleGPID(WLxColor(1.0f, 0.5f, 0.0f, 1.0f), id));
  // The channels go in as red, green, blue, alpha, each written with six decimals, so one third
  // becomes 0.333333.
  EXPECT_EQ(id, Ids::ComposeSingleSegmentId(ZEP::IdSet{"1.000000", "0.500000", "0.000000", "1.000000"}));
  // The second call reuses the string, which shows that the old id is replaced and not extended.
  EXPECT_TRUE(QLxZEPUtils::CreateRenderStyleGPID(WLxColor(0.25f, 0.125f, 1.0f / 3.0f, 0.0f), id));
  EXPECT_EQ(id, Ids::ComposeSingleSegmentId(ZEP::IdSet{"0.250000", "0.125000", "0.333333", "0.000000"}));
}

TEST_F(PersistentIds, RenderingStyleReadsItsAssetGuidAsFourLittleEndianWords) {
  // The two 16-bit fields share the second word with the later one on top: 0x0506 and 0x0708 give
  // 0x07080506, which is 117966086. The last byte, 0xF0, sets the top bit of the fourth word, so
  // printing it as a signed number would give a minus sign instead of 4027518477.
  const ZOxGUID guid = {0x01020304, 0x0506, 0x0708, {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0xF0}};
  auto* style = segment.Create<YKxRenderingStyle>(guid);
  UTF8String id = "untouched";
  EXPECT_FALSE(QLxZEPUtils::CreateRenderStyleGPID(static_cast<YKxRenderingStyle*>(nullptr), id));
  // A failed call must not touch the caller's string.
  EXPECT_EQ(id, UTF8String("untouched"));
  ASSERT_TRUE(QLxZEPUtils::CreateRenderStyleGPID(style, id));
  // 0x01020304, 0x07080506, 0x0C0B0A09, 0xF00F0E0D; "Lustrin" upper-cased.
  EXPECT_EQ(id, Ids::ComposeSingleSegmentId(UTF8String("LUSTRINGUID_16909060_117966086_202050057_4027518477")));
}

TEST_F(PersistentIds, BodyIdIsTheUpperCaseTripleOfPrefixAndNodeId) {
  struct Case {
    const char* prefix;
    LONG nodeId;
    bool made;
    const char* local;
  } cases[] = {
      {"part:a", 42, true, "42"},
      {"part:a", -7, true, "-7"},
      {"", 42, false, ""},
      {"part:a", 0, false, ""},
  };
  // An empty prefix or a node id of zero is refused, while a negative id is valid and keeps its
  // sign.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.prefix << " " << c.nodeId);
    UTF8String out = "untouched";
    EXPECT_EQ(QLxZEPUtils::CreateBodyGPID(c.prefix, c.nodeId, out), c.made);
    EXPECT_EQ(out, c.made ? Ids::ComposeTripleSegmentId("PART:A", c.local) : UTF8String("untouched"));
    // This variant takes the id unsigned and reports failure by an empty string. For -7 it
    // receives 4294967289 and must still print "-7", or the two helpers would name one body
    // differently.
    EXPECT_EQ(QLxIdUtils::CreateBodyGPID(static_cast<ULONG>(c.nodeId), c.prefix),
              c.made ? out : UTF8String());
  }
}

TEST_F(PersistentIds, BodyNodeAndNodeIdTextGiveTheSameBodyId) {
  auto* body = segment.Create<KNxBody>(42u);
  const UTF8String expected = Ids::ComposeTripleSegmentId("DOC", "42");
  EXPECT_EQ(QLxIdUtils::CreateBodyGPID(NHeRef<KNxBody>(body), "doc"), expected);
  // A null reference gives an empty id and must not be followed.
  EXPECT_EQ(QLxIdUtils::CreateBodyGPID(NHeRef<KNxBody>(), "doc"), UTF8String());
  UTF8String idText;
  // One call gives two results: the full id is returned, and the bare number text goes into the
  // last argument.
  EXPECT_EQ(QLxIdUtils::NodeId2ObjectId("doc", 42, idText), expected);
  EXPECT_EQ(idText, UTF8String("42"));
  // A node id past the signed range prints as the signed number it holds.
  QLxIdUtils::NodeId2ObjectId("doc", 0xFFFFFFFFu, idText);
  EXPECT_EQ(idText, UTF8String("-1"));
  // A plain node is not a body.
  EXPECT_EQ(QLxIdUtils::CreateBodyGPID(NHeRef<KNxBody>(NHeRef<KNxNode>(segment.Create<KNxNode>(42u))), "doc"),
            UTF8String());
}

TEST_F(PersistentIds, FeatureIdsRunPrefixBackslashKindAndNodeIdTogetherWithoutUpperCasing) {
  using Builder = UTF8String (*)(NHeRef<KNxNode>, const UTF8String&);
  // The six builders share one signature, so a table of function pointers can run the same checks
  // on them all.
  struct Case {
    Builder build;
    const char* expected;
  } cases[] = {
      {&QLxIdUtils::CreateSketchGPID, "p\\Sketch42"},       {&QLxIdUtils::CreateSketch3dGPID, "p\\Sketch3D42"},
      {&QLxIdUtils::CreateUCSGPID, "p\\UCS42"},             {&QLxIdUtils::CreateWorkaxisGPID, "p\\Workaxis42"},
      {&QLxIdUtils::CreateWorkplaneGPID, "p\\Workplane42"}, {&QLxIdUtils::CreateWorkpointGPID, "p\\Workpoint42"},
  };
  NHeRef<KNxNode> feature(segment.Create<KNxNode>(42u));
  for (const Case& c : cases) {
    EXPECT_EQ(c.build(feature, "p"), UTF8String(c.expected));
    EXPECT_EQ(c.build(NHeRef<KNxNode>(), "p"), UTF8String());
  }
  // Here the prefix keeps its case, so "p" and "P" lead to different ids, unlike in the body ids,
  // where "part:a" becomes "PART:A".
  EXPECT_EQ(QLxIdUtils::CreateSketchGPID(feature, "P"), UTF8String("P\\Sketch42"));
  // Feature ids print the node id unsigned. 4000000000 is past the signed range and would
  // otherwise appear as -294967296, which is the way body ids treat such numbers.
  EXPECT_EQ(QLxIdUtils::CreateFeatureGPID(NHeRef<KNxNode>(segment.Create<KNxNode>(4000000000u)), "P", "Sketch"),
            UTF8String("P\\Sketch4000000000"));
}

TEST_F(PersistentIds, GeometricSetAndWorkFeatureIdsAreUpperCaseTriples) {
  // The set's name is upper-cased with the rest, while its semicolon and space pass through
  // unchanged.
  EXPECT_EQ(QLxZEPUtils::CreateGeometricSetGPID("doc", 3, u"Wires; set"),
            Ids::ComposeTripleSegmentId("DOC", ZEP::IdSet{"3", "WIRES; SET"}));
  auto* node = segment.Create<JPxSceneNode>(17);
  EXPECT_EQ(QLxZEPUtils::CreateWorkfeatureGPID("doc", NHeRef<JPxSceneNode>(node)),
            Ids::ComposeTripleSegmentId("DOC", "17"));
  // The reference is taken while the node still exists, and the node is deleted afterwards. The
  // builder has to notice that the target is gone and answer with an empty id.
  NHeRef<JPxSceneNode> gone(segment.Create<JPxSceneNode>(18));
  segment.Delete(gone.GetTarget());
  EXPECT_EQ(QLxZEPUtils::CreateWorkfeatureGPID("doc", gone), UTF8String());
}

}  // namespace
