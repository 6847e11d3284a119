/*
 * Builds scene and design nodes with the standin helpers, calls the QLxVrnUtils functions that
 * change colour or visibility, and compares the requests that result with literal text. The
 * requests are read back from the journal: JournalLines picks the lines that begin with a given
 * prefix, in the order they were executed. The tests in which a node cannot be turned into a
 * target expect no request. A request can also be armed to fail before the call, and then the
 * nodes themselves show whether anything changed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/VrnDocumentFixture.h"
#include "platform/jp/HVx3DAnnotationNode.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"

namespace {

using DocumentChanges = VrnDocumentFixture;

// Builds the scene node of one kind in the segment; its design node has id 40.
using NodeMaker = std::function<JPxSceneNode*(NHeSegment*)>;

// Sends a path with one node through SetFeatureColor and then SetFeatureVisibility. A selectable
// kind gives two requests with the same selection text, colour first. For the body case these are
// HJxBodyStyleRequest with [KYxBodySelection(body=40)] and style=Red, then HJxVisibilityRequest
// with the same selection and visible=0.
TEST_F(DocumentChanges, FeatureColourAndVisibilityAreRequestedForTheSelectionOfEachNodeKind) {
  struct Case {
    const char* name;
    NodeMaker make;
    const char* selection;  // empty: no request
  };
  // The work feature nodes take a component and a feature. The id that shows up in the expected
  // text is that of the feature, 40, wrapped in a proxy.
  const auto component = [](NHeSegment* s) { return NHeRef<KNxComponent>(s->Create<KNxComponent>()); };
  const auto feature = [](NHeSegment* s) { return NHeRef<KNxNode>(s->Create<KNxNode>(40u)); };
  // The work feature makers capture the two lambdas above by reference, so this table must not be
  // used beyond their scope.
  const Case cases[] = {
      {"body", [](NHeSegment* s) { return s->Create<KYxBodyNode>(1, NHeRef<KNxBody>(s->Create<KNxBody>(40u))); },
       "[KYxBodySelection(body=40)]"},
      {"2D sketch",
       [](NHeSegment* s) { return s->Create<QWxSketchNode>(1, NHeRef<KNxPlanarSketch>(s->Create<KNxPlanarSketch>(40u))); },
       "[QWxSketchObjectSelection(sketch=40)]"},
      {"3D sketch",
       [](NHeSegment* s) { return s->Create<V7xSketch3dNode>(1, NHeRef<KNxSketch3d>(s->Create<KNxSketch3d>(40u))); },
       "[V7xSketch3dObjectSelection(sketch=40)]"},
      {"work plane", [&](NHeSegment* s) { return s->Create<HVxWorkplaneNode>(1, component(s), feature(s)); },
       "[HVxWorkplaneSelection(HVxWorkplaneProxy(plane=40))]"},
      {"work axis", [&](NHeSegment* s) { return s->Create<HVxWorkaxisNode>(1, component(s), feature(s)); },
       "[HVxWorkaxisSelection(HVxWorkaxisProxy(line=40))]"},
      {"work point", [&](NHeSegment* s) { return s->Create<HVxWorkpointNode>(1, component(s), feature(s)); },
       "[HVxWorkpointSelection(HVxWorkpointProxy(point=40))]"},
      {"UCS", [&](NHeSegment* s) { return s->Create<HVxUCSNode>(1, component(s), feature(s)); },
       "[HVxUCSSelection(HVxUCSProxy(ucs=40))]"},
      {"3D annotation: not selectable", [](NHeSegment* s) { return s->Create<HVx3DAnnotationNode>(1); }, ""},
      {"plain scene node: not selectable", [](NHeSegment* s) { return s->Create<JPxSceneNode>(1); }, ""},
      {"empty path", [](NHeSegment*) { return nullptr; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    HJxAssmDoc* document = standin::NewAssemblyDoc();
    JPxScenePath path;
    // The "empty path" maker returns null. Nothing is appended then, and the functions get a path
    // without nodes.
    if (JPxSceneNode* node = c.make(document->GetSegment())) path.Append(NHeRef<JPxSceneNode>(node));
    standin::ClearJournal();
    QLxVrnUtils::SetFeatureColor(document, path, L"Red");
    QLxVrnUtils::SetFeatureVisibility(document, path, false);
    std::vector<std::string> expected;
    // An empty selection leaves the expected list empty, so the comparison below fails on any
    // Execute line at all.
    if (*c.selection) {
      expected.push_back(std::string("Execute HJxBodyStyleRequest(") + c.selection + ", style=Red, 1)");
      expected.push_back(std::string("Execute HJxVisibilityRequest(") + c.selection + ", visible=0, 1)");
    }
    EXPECT_EQ(JournalLines({"Execute"}), expected);
  }
}

// The target can be given as an occurrence path or as a scene path that is first mapped to one.
// Six calls are made and four requests expected, as the two for the unmapped node leave no line.
// The journal is not cleared first, so the set-up must not log an Execute line of its own.
TEST_F(DocumentChanges, InstanceColourAndVisibilityGoToTheOccurrenceTheScenePathShows) {
  HJxAssmDoc* document = standin::NewAssemblyDoc();
  NHeSegment* segment = document->GetSegment();
  auto* outer = segment->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), 3u);
  auto* inner = segment->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), 4u);
  // The order is outer to inner, which is why ids 3 and 4 print as 3/4 in the requests.
  const KNxOccurrencePath occurrence({NHeRef<KNxComponentInstance>(outer), NHeRef<KNxComponentInstance>(inner)});
  NHeRef<JPxSceneNode> mappedNode(segment->Create<JPxSceneNode>(9));
  NHeRef<JPxSceneNode> unmappedNode(segment->Create<JPxSceneNode>(10));
  // This mapping is the one difference between the two scene nodes.
  standin::MapSceneNodeToOccurrence(mappedNode.GetTarget(), occurrence);
  const JPxScenePath mapped({mappedNode});
  const JPxScenePath unmapped({unmappedNode});

  QLxVrnUtils::SetInstanceColor(document, L"Blue", occurrence);
  QLxVrnUtils::SetInstanceColor(document, L"Green", mapped);
  QLxVrnUtils::SetInstanceVisibility(document, mapped, false);
  QLxVrnUtils::SetInstanceColor(document, L"Grey", unmapped);
  QLxVrnUtils::SetInstanceVisibility(document, unmapped, true);
  // An empty occurrence path is not the same as a scene path without an occurrence: it still gives
  // a request, with "top" as its target.
  QLxVrnUtils::SetInstanceColor(document, L"Top", KNxOccurrencePath());

  EXPECT_EQ(JournalLines({"Execute"}), (std::vector<std::string>{
                                           "Execute HJxStyleRequest(occurrences=[3/4], style=Blue)",
                                           "Execute HJxStyleRequest(occurrences=[3/4], style=Green)",
                                           "Execute HJxVisibilityRequest(occurrences=[3/4], visible=0)",
                                           "Execute HJxStyleRequest(occurrences=[top], style=Top)",
                                       }));
}

// The return value must agree with what happened to the nodes: true and both hidden, or false and
// both still visible.
TEST_F(DocumentChanges, PartFeaturesVisibilityIsTrueOnlyWhenTheRequestSucceeds) {
  struct Case {
    const char* name;
    bool fail;
    bool expected;
    bool visibleAfter;
  };
  const Case cases[] = {
      {"the request succeeds: the nodes are hidden", false, true, false},
      {"the request fails: nothing changes", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    KYxPartDoc* document = standin::NewPartDoc();
    auto* first = document->GetSegment()->Create<KNxNode>(5u);
    auto* second = document->GetSegment()->Create<KNxNode>(6u);
    // Armed before the call, so that the request made inside SetPartFeaturesVisibility is the one
    // that fails.
    if (c.fail) standin::FailNext("GVxShowHideRequest");
    standin::ClearJournal();
    EXPECT_EQ(QLxVrnUtils::SetPartFeaturesVisibility(document, {NHeRef<KNxNode>(first), NHeRef<KNxNode>(second)},
                                                      false),
              c.expected);
    // The failing case expects true here although nothing in the test shows the nodes, so it
    // relies on new nodes being visible.
    EXPECT_EQ(first->IsVisible(), c.visibleAfter);
    EXPECT_EQ(second->IsVisible(), c.visibleAfter);
    if (!c.fail) {
      // Both nodes travel in a single request, in the order of the list: nodes=[5,6].
      EXPECT_EQ(JournalLines({"Execute"}),
                std::vector<std::string>{"Execute GVxShowHideRequest(nodes=[5,6], visible=0, view=none)"});
    }
  }
}

}  // namespace
