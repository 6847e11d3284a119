/*
 * Checks the calls that change how a body looks: giving it a rendering style, stripping feature
 * colours from its faces, and showing or hiding it. The fixture builds one part document with a
 * single block body and the counters tell how many of its faces and edges still carry a colour.
 * Results are read twice, from the body itself and from the journal of executed requests. The
 * table tests call SetUp again for each row, so no row starts from what an earlier one changed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kn/KNxBody.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/WnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// A part document whose body 40 has a block with a feature colour on every
// face and edge.
class BodyAppearance : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc(L"D:\\Parts\\Styled.vhp");
    body = standin::AddBody(standin::NewPartFragment(document), document, 40, L"Solid1");
    // A block has 6 faces and 12 edges, the numbers the tests expect while nothing has been
    // stripped.
    kernelBody = standin::NewBlock({0, 0, 0}, {1, 1, 1}, document->GetPartition());
    body->SetKernelBody(kernelBody);
    for (FACE* face : pyx::get_all_faces(kernelBody))
      HQxFFColorUtil::AttachFFColorAttrib(PYxENTITY(face), 2, L"Red", L"", true);
    for (EDGE* edge : pyx::get_all_edges(kernelBody))
      HQxFFColorUtil::AttachFFColorAttrib(PYxENTITY(edge), 2, L"Red", L"", false);
    gold = standin::AddRenderingStyle(standin::RenderingStyles(document), L"Gold",
                                      WLxMaterial(WLxColor(0.9f, 0.7f, 0.1f)));
  }

  // Adds 1 for a face with at least one colour attribute and 0 for a bare one, so a face with
  // several attributes still counts once.
  int ColouredFaces() const {
    int coloured = 0;
    for (FACE* face : pyx::get_all_faces(kernelBody)) coloured += !face->attributes_of<HQxFFColorAttrib>().empty();
    return coloured;
  }
  int ColouredEdges() const {
    int coloured = 0;
    for (EDGE* edge : pyx::get_all_edges(kernelBody)) coloured += !edge->attributes_of<HQxFFColorAttrib>().empty();
    return coloured;
  }

  KYxPartDoc* document = nullptr;
  KNxBody* body = nullptr;
  // The counters walk this handle while the calls under test get the KNxBody, so both must keep
  // referring to the same kernel body.
  PYxBODY kernelBody;
  YKxRenderingStyle* gold = nullptr;
};

TEST_F(BodyAppearance, ApplyBodyStyleStylesTheBodyThroughTheHost) {
  struct Case {
    const char* title;
    bool withDocument;
    bool withBody;
    bool stripFaces;
    bool requestFails;
    bool result;
    int colouredFaces;
    std::vector<std::string> requests;
  };
  // The 40 and the Gold come from SetUp; changing the body id or the style name there means
  // changing this text too.
  const std::string request = "Execute GVxBodyColorRequest(nodes=[40], style=Gold)";
  // The failing row still expects 0 coloured faces: stripping comes before the request and is not
  // undone. Without a document or body the result is true and all 6 faces keep their colour,
  // although stripping was asked for.
  const Case cases[] = {
      {"faces stripped first", true, true, true, false, true, 0, {request}},
      {"faces kept", true, true, false, false, true, 6, {request}},
      {"the request fails (a failed request is not journaled)", true, true, true, true, false, 0, {}},
      {"no document", false, true, true, false, true, 6, {}},
      {"no body", true, false, true, false, true, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetUp();
    if (c.requestFails) standin::FailNext("GVxBodyColorRequest");
    KYxPartDoc* target = c.withDocument ? document : nullptr;
    EXPECT_EQ(QLxVrnUtils::ApplyBodyStyle(c.withBody ? NHeRef<KNxBody>(body) : NHeRef<KNxBody>(),
                                          NHeRef<YKxRenderingStyle>(gold), target, c.stripFaces),
              c.result);
    EXPECT_EQ(ColouredFaces(), c.colouredFaces);
    // Edges carry the same kind of attribute as faces, so 12 in every row shows that stripping
    // picks by topology.
    EXPECT_EQ(ColouredEdges(), 12);
    EXPECT_EQ(JournalLines({"Execute GVxBodyColorRequest"}), c.requests);
  }
}

TEST_F(BodyAppearance, StripColorOnFacesLeavesEdgesAndEmptyBodies) {
  QLxVrnUtils::StripColorOnFaces(NHeRef<KNxBody>());
  EXPECT_EQ(ColouredFaces(), 6);
  QLxVrnUtils::StripColorOnFaces(NHeRef<KNxBody>(body));
  EXPECT_EQ(ColouredFaces(), 0);
  EXPECT_EQ(ColouredEdges(), 12);
}

// Visibility is set only when the body does not already show as asked, as the
// active design view of a part or assembly document sees it.
TEST_F(BodyAppearance, ApplyBodyVisibilitySetsOnlyWhatDiffers) {
  struct Case {
    const char* title;
    bool nodeVisible;
    std::optional<bool> inView;  // the active view's node visibility modifier
    std::optional<int> kind;     // the document interface's kind; nullopt: none
    bool visible;                // asked for
    bool requestFails;
    bool result;
    bool nodeVisibleAfter;
    bool requested;
  };
  // In the third row the node is visible but the view hides it, so asking for hidden sends nothing
  // and the node's own flag stays true. With kind 3 the same modifier is passed over: the visible
  // node differs from the request, and it gets hidden.
  const Case cases[] = {
      {"shown, asked shown", true, std::nullopt, 1, true, false, true, true, false},
      {"shown, asked hidden", true, std::nullopt, 1, false, false, true, false, true},
      {"hidden in the view, asked hidden", true, false, 1, false, false, true, true, false},
      {"hidden in the view, asked shown", true, false, 1, true, false, true, true, true},
      {"assembly kind reads the view too", true, false, 2, false, false, true, true, false},
      {"another kind reads the node itself", true, false, 3, false, false, true, false, true},
      {"no document interface reads the node itself", true, false, std::nullopt, false, false, true, false, true},
      {"the request fails (a failed request is not journaled)", true, std::nullopt, 1, false, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetUp();
    body->SetVisible(c.nodeVisible);
    // Tests whether a value is present, not what it is: an inView of false still creates a
    // modifier, one that hides the body.
    if (c.inView) {
      NHeRef<YKxDesignView> view = document->GetDesignViewManager()->GetActiveDesignView(false);
      auto* modifier =
          view->GetSegment()->Create<HVxDVNodeVisibilityModifier>(NHeRef<KNxNode>(body), KNxOccurrencePath());
      modifier->SetVisibilityInView(*c.inView);
      view->AddModifier(modifier);
    }
    standin::SetDocumentInterface(document, c.kind);
    if (c.requestFails) standin::FailNext("GVxShowHideRequest");

    EXPECT_EQ(QLxVrnUtils::ApplyBodyVisibility(NHeRef<KNxBody>(body), c.visible, document), c.result);
    EXPECT_EQ(body->IsVisible(), c.nodeVisibleAfter);
    // A count of 0 covers both a request that was not needed and one that failed; the result, true
    // or false, tells them apart.
    EXPECT_EQ(JournalLines({"Execute GVxShowHideRequest"}).size(), c.requested ? 1u : 0u);
  }
}

TEST_F(BodyAppearance, ApplyBodyVisibilityWithoutBodyOrDocumentDoesNothing) {
  KYxPartDoc* none = nullptr;
  // The body is visible and hiding is asked for, so there would be work to do; a missing document
  // or body still counts as success.
  EXPECT_TRUE(QLxVrnUtils::ApplyBodyVisibility(NHeRef<KNxBody>(body), false, none));
  EXPECT_TRUE(QLxVrnUtils::ApplyBodyVisibility(NHeRef<KNxBody>(), false, document));
  EXPECT_TRUE(body->IsVisible());
  EXPECT_TRUE(JournalLines({"Execute GVxShowHideRequest"}).empty());
}

}  // namespace
