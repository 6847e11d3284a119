#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxFeature.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

const WLxMaterial kBlue(WLxColor(0.0f, 0.0f, 1.0f));
const WLxMaterial kGrey(WLxColor(0.5f, 0.5f, 0.5f));

// Sets only the x entry of the translation column; everything else stays as the default
// constructor leaves it.
HyGeMatrix3d Shift(double x) {
  HyGeMatrix3d m;
  m(0, 3) = x;
  return m;
}

// The start value lies far above any coordinate used here, so the first vertex replaces it; a body
// without vertices would return 1e300. A unit block at the origin shifted by 10 gives 10.
double LowestX(const PYxBODY& body) {
  double x = 1e300;
  for (VERTEX* v : pyx::get_all_vertices(body)) x = std::min(x, v->point.x);
  return x;
}

// The style names of the feature colours on the body's last face, in order.
std::wstring FaceStyle(const PYxBODY& body) {
  std::wstring styles;
  // One face is enough because the test attaches the same Red attribute to every face. A face that
  // took a placement colour as well gives "Red,Blue", and one whose colours were removed gives an
  // empty string.
  for (const HQxFFColorAttrib* a : pyx::get_all_faces(body).back()->attributes_of<HQxFFColorAttrib>())
    styles += (styles.empty() ? L"" : L",") + a->data().styleName;
  return styles;
}

using Placement = VrnDocumentFixture;

// One body of the kind under one or two placements (shifted by 10 and 20, the
// first styled "Blue"). Where each placed body lives, where it moved, and what
// colour it took.
TEST_F(Placement, CollectBodiesCopiesWhereNeededMovesAndColoursEachPlacedBody) {
  struct Expect {
    const char* partition;  // "original", "document" or "scratch"
    double lowestX;
    const wchar_t* faceStyle;
    const wchar_t* recordStyle;  // the placed record's style (kinds 1 and 2)
  };
  struct Case {
    const char* title;
    int kind;
    bool keep;
    int placements;
    std::vector<Expect> placed;
  };
  // With several placements the original serves the last one and earlier ones get scratch copies;
  // moving the original first would put its shift into later copies. Kind 1 that is not kept gets
  // document copies throughout. There the placement's Blue replaces the record's Grey and clears
  // the face colours, whereas elsewhere kinds 1 and 2 add Blue to the faces and keep Grey in the
  // record. Other kinds ignore the placement colour.
  const Case cases[] = {
      {"kind 1, one placement", 1, false, 1, {{"document", 10, L"", L"Blue"}}},
      {"kind 1 kept, one placement", 1, true, 1, {{"original", 10, L"Red,Blue", L"Grey"}}},
      {"kind 2, one placement", 2, false, 1, {{"original", 10, L"Red,Blue", L"Grey"}}},
      {"other kind, one placement", 5, false, 1, {{"original", 10, L"Red", L""}}},
      {"kind 1, two placements", 1, false, 2, {{"document", 10, L"", L"Blue"}, {"document", 20, L"Red", L"Grey"}}},
      {"kind 1 kept, two placements", 1, true, 2, {{"scratch", 10, L"Red,Blue", L"Grey"}, {"original", 20, L"Red", L"Grey"}}},
      {"kind 2, two placements", 2, true, 2, {{"scratch", 10, L"Red,Blue", L"Grey"}, {"original", 20, L"Red", L"Grey"}}},
      {"other kind, two placements", 7, true, 2, {{"scratch", 10, L"Red", L""}, {"original", 20, L"Red", L""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Document and body are new for each case because the call may move and recolour the original
    // in place.
    KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Placed.vhp");
    standin::RenderingStyles(document);
    PYxBODY original = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    for (FACE* face : pyx::get_all_faces(original))
      HQxFFColorUtil::AttachFFColorAttrib(PYxENTITY(face), 2, L"Red", L"", true);
    QLxVrnUtils::BodyImportData data;
    QLxBodyImportInfo record;
    record.m_body = original;
    record.m_kind = c.kind;
    record.m_styleName = L"Grey";
    record.m_material = kGrey;
    data.first.first.push_back(record);
    // The shifts are 10 and 20. Only the first placement carries a style, so the second shows what
    // happens when there is no colour to apply.
    for (int p = 0; p < c.placements; ++p) {
      QLxInstanceInfo placement;
      placement.m_transform = Shift(10.0 * (p + 1));
      if (p == 0) {
        placement.m_styleName = L"Blue";
        placement.m_material = kBlue;
      }
      // A slot is an index into the output list of its kind. Both slot lists are filled so that
      // the same placement works for a record of either kind; with one body, entry 0 is the one
      // read.
      placement.m_kind1Slots = {p};
      placement.m_kind2Slots = {p};
      data.second.push_back(placement);
    }
    // The output lists are sized beforehand because results are written to slots, not appended; a
    // slot past the end is skipped. The list of bodies, by contrast, starts empty and grows.
    std::vector<QLxBodyImportInfo> first(2), second(2);
    std::vector<PYxBODY> bodies;
    QLxVrnUtils::CollectBodiesForInsertImport(document, data, c.keep, first, second, bodies);

    std::vector<QLxBodyImportInfo> placed;
    // Brings both kinds of output into one list so the checks below can be shared. Other kinds
    // arrive as bare bodies without a record, so their style stays unset and is not compared.
    if (c.kind == 1 || c.kind == 2) {
      const auto& list = c.kind == 1 ? first : second;
      placed.assign(list.begin(), list.begin() + c.placements);
      EXPECT_TRUE(bodies.empty());
    } else {
      for (const PYxBODY& b : bodies) placed.emplace_back().m_body = b;
    }
    ASSERT_EQ(placed.size(), c.placed.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      SCOPED_TRACE(i);
      const Expect& e = c.placed[i];
      const PYxBODY& body = placed[i].m_body;
      ASSERT_TRUE(body);
      // Identity is tested before the partitions, so the original is reported as such whatever
      // partition it lies in.
      const std::string where = body == original ? "original"
                                : body->partition() == document->GetPartition() ? "document"
                                : body->partition() == PYxScratchPartition::GetScratchPartition() ? "scratch"
                                                                                                   : "elsewhere";
      EXPECT_EQ(where, e.partition);
      EXPECT_DOUBLE_EQ(LowestX(body), e.lowestX);
      EXPECT_EQ(FaceStyle(body), e.faceStyle);
      if (c.kind == 1 || c.kind == 2) {
        EXPECT_EQ(placed[i].m_styleName.str(), e.recordStyle);
      }
    }
  }
}

// Slots are counted per kind, not over the whole body list. The first body of kind 1 reads entry
// 0, which is 1, and lands in first[1]; the second reads entry 1, which is 5, and is dropped
// because the list has two places. The body of kind 2 finds no entry at all. A dropped body does
// not fall through to the plain body list either.
TEST_F(Placement, CollectBodiesSkipsABodyWithoutASlotAndCountsSlotsPerKind) {
  KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Slots.vhp");
  QLxVrnUtils::BodyImportData data;
  for (int kind : {1, 1, 2}) {
    QLxBodyImportInfo record;
    record.m_body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    record.m_kind = kind;
    data.first.first.push_back(record);
  }
  QLxInstanceInfo placement;
  placement.m_kind1Slots = {1, 5};  // the second body of kind 1 points past the list
  placement.m_kind2Slots = {};      // the body of kind 2 has no slot
  data.second.push_back(placement);
  std::vector<QLxBodyImportInfo> first(2), second(1);
  std::vector<PYxBODY> bodies;
  QLxVrnUtils::CollectBodiesForInsertImport(document, data, true, first, second, bodies);
  EXPECT_FALSE(first[0].m_body);
  // Kept and placed once, the body is delivered as the original itself, so comparing for identity
  // works here.
  EXPECT_EQ(first[1].m_body, data.first.first[0].m_body);
  EXPECT_FALSE(second[0].m_body);
  EXPECT_TRUE(bodies.empty());
}

TEST_F(Placement, CopyBodyGoesToThePartitionOfItsType) {
  KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Copies.vhp");
  const PYxBODY from = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  struct Case {
    QLxVrnUtils::QLxPartitionType type;
    KYxPartDoc* document;
    PYxPartition* expected;  // null: the copy fails
  };
  // The document is needed only for the document segment: the scratch types succeed with a null
  // document, while the segment type without one fails. So does the value 3, even though a
  // document is given. On failure the target stays empty.
  const Case cases[] = {
      {QLxVrnUtils::kKernelScratch, nullptr, PYxGetKernelScratchPartition()},
      {QLxVrnUtils::kManualScratch, nullptr, PYxScratchPartition::GetScratchPartition()},
      {QLxVrnUtils::kDocumentSegment, document, document->GetPartition()},
      {QLxVrnUtils::kDocumentSegment, nullptr, nullptr},
      {static_cast<QLxVrnUtils::QLxPartitionType>(3), document, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    PYxBODY to;
    const ZOxResult result = QLxVrnUtils::copy_body(from, to, c.type, c.document);
    EXPECT_EQ(result.IsSuccess(), c.expected != nullptr);
    EXPECT_EQ(to ? to->partition() : nullptr, c.expected);
  }
  // Copying an empty body counts as success but leaves the target alone, so a caller can't take
  // success as proof that the target was written.
  PYxBODY untouched = from;
  EXPECT_TRUE(QLxVrnUtils::copy_body(PYxBODY(), untouched, QLxVrnUtils::kManualScratch, nullptr).IsSuccess());
  EXPECT_EQ(untouched, from);
}

TEST(ConvertHygeMatrix, ScalesOnlyTheTranslation) {
  for (double scale : {1.0, 10.0, 0.5}) {
    SCOPED_TRACE(scale);
    HyGeMatrix3d m;
    // A quarter turn about z, so the rotation part has entries that would visibly change if the
    // scale reached them.
    m(0, 0) = 0.0, m(0, 1) = -1.0, m(1, 0) = 1.0, m(1, 1) = 0.0;
    m(0, 3) = 1.0, m(1, 3) = 2.0, m(2, 3) = -3.0;
    const HyGeMatrix3d before = m;
    QLxVrnUtils::ConvertHygeMatrix(m, scale);
    // Only the top three entries of the last column may change: at scale 10 the translation (1, 2,
    // -3) becomes (10, 20, -30). The row limit keeps the corner entry out of the scaling.
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column)
        EXPECT_DOUBLE_EQ(m(row, column), column == 3 && row < 3 ? before(row, column) * scale : before(row, column));
  }
}

// The part's fragment holds a node "Bracket" already; the bodies come in as
// one base feature "Composite" that is renamed when asked.
TEST_F(Placement, CompositeNodeBringsTheBodiesInAsOneFeatureAndRenamesIt) {
  struct Case {
    const char* title;
    bool rename;
    const wchar_t* name;
    const char* failure;
    const wchar_t* featureName;  // null: no feature
  };
  // Bracket is already taken in the fragment, so asking for it gives Bracket:1, while the free
  // name Plate is used unchanged. An empty name leaves the feature as Composite even though
  // renaming is asked for.
  const Case cases[] = {
      {"kept as made", false, L"Bracket", nullptr, L"Composite"},
      {"renamed, taken name counted on", true, L"Bracket", nullptr, L"Bracket:1"},
      {"renamed to a free name", true, L"Plate", nullptr, L"Plate"},
      {"renamed without a name", true, L"", nullptr, L"Composite"},
      {"the request fails", true, L"Plate", "GVxBaseCreateRequest", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    KYxPartDoc* document = standin::NewPartDoc(L"D:\\Parts\\Composite.vhp");
    KNxFragment* fragment = standin::NewPartFragment(document);
    standin::AddNode(fragment, 1, L"Bracket");
    // The bodies are made in the document's own partition, and the checks below expect the part to
    // hold these very bodies, not copies of them.
    const std::vector<PYxBODY> bodies{standin::NewBlock({0, 0, 0}, {1, 1, 1}, document->GetPartition()),
                                      standin::NewBlock({2, 0, 0}, {3, 1, 1}, document->GetPartition())};
    // Armed after the set-up so that the failure hits the call under test; the journal is cleared
    // here for the same reason.
    if (c.failure) standin::FailNext(c.failure);
    standin::ClearJournal();
    QLxVrnUtils::CreateCompositeNodeAndRename(document, bodies, c.rename, c.name, L"Composite");
    const auto nodes = fragment->GetBrowserNodes();
    if (!c.featureName) {
      // The one remaining node is Bracket, so a failed request leaves neither a feature nor design
      // bodies behind.
      EXPECT_EQ(nodes.size(), 1u);
      EXPECT_TRUE(document->GetPart()->GetBodies().empty());
      continue;
    }
    // Comparing the whole list also proves that a single request carried both bodies, in the order
    // given.
    EXPECT_EQ(JournalLines({"Execute GVxBaseCreateRequest"}),
              std::vector<std::string>{"Execute GVxBaseCreateRequest(bodies=" +
                                       std::to_string(PYxEntityTag(bodies[0])) + "," +
                                       std::to_string(PYxEntityTag(bodies[1])) +
                                       ", feature=Composite, 0 0 1, collectors=none, 0 1 0 0, helper=set, 0 0)"});
    ASSERT_EQ(nodes.size(), 2u);
    // New nodes come after Bracket, so the last one is the feature.
    const NHeRef<KNxFeature> feature(nodes.back());
    ASSERT_TRUE(feature.HasTarget());
    EXPECT_EQ(feature->GetName(), c.featureName);
    const auto& designBodies = document->GetPart()->GetBodies();
    ASSERT_EQ(designBodies.size(), 2u);
    EXPECT_EQ(designBodies[0]->GetKernelBody(), bodies[0]);
    EXPECT_EQ(designBodies[1]->GetKernelBody(), bodies[1]);
    EXPECT_EQ(feature->GetOutputBody(), designBodies[0]);
  }
  // Nothing without a document or bodies.
  standin::ClearJournal();
  QLxVrnUtils::CreateCompositeNodeAndRename(nullptr, {standin::NewBlock({0, 0, 0}, {1, 1, 1})}, true, L"A", L"B");
  QLxVrnUtils::CreateCompositeNodeAndRename(standin::NewPartDoc(), {}, true, L"A", L"B");
  EXPECT_TRUE(JournalLines({"Execute GVxBaseCreateRequest"}).empty());
}

}  // namespace
