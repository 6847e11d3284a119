/*
 * Checks how work planes, axes, points and coordinate systems are gathered from a document's
 * scene, which nodes count as exportable, and which ids, labels and names they get. The tests run
 * on the fixture's part, whose scene holds a plane, an axis, a point and a UCS in that order,
 * beside base and UCS geometry. Collection fills a node list and a visibility map keyed by node,
 * and a helper folds both into short strings, so one expected list pins order, kind and visibility
 * together.
 */
#include "document/QLxWorkFeatureUtilities.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/WorkFeatureSceneFixture.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/KnControls.h"

namespace {

using Nodes = std::vector<NHeRef<JPxSceneNode>>;
using Visibility = std::map<NHeRef<JPxSceneNode>, bool>;

class WorkFeatureCollection : public WorkFeatureSceneFixture {
 protected:
  // The labels of the collected nodes' geometries, with "-" after a hidden one.
  static std::vector<std::wstring> Labels(const Nodes& nodes, const Visibility& visibility) {
    std::vector<std::wstring> labels;
    for (const auto& node : nodes) {
      ZEP::UTF8String id;
      ZEP::UTF16String label;
      // The node's kind is unknown here, so it is cast to each kind in turn. The chain relies on a
      // cast to the wrong kind giving an empty reference, for which GetObjectIdAndLabel returns
      // false and leaves the outputs alone.
      bool known = QLxWorkFeatureUtilities::GetObjectIdAndLabel(NHeRef<HVxWorkplaneNode>(node), "P", id, label) ||
                   QLxWorkFeatureUtilities::GetObjectIdAndLabel(NHeRef<HVxWorkaxisNode>(node), "P", id, label) ||
                   QLxWorkFeatureUtilities::GetObjectIdAndLabel(NHeRef<HVxWorkpointNode>(node), "P", id, label) ||
                   QLxWorkFeatureUtilities::GetObjectIdAndLabel(NHeRef<HVxUCSNode>(node), "P", id, label);
      // A node that none of the four overloads accepts becomes "?", so it shows up as a mismatch
      // instead of dropping out of the list.
      std::wstring text = known ? label.ToWString() : L"?";
      // at() throws for a node without a visibility entry, so a missing entry fails the test
      // rather than passing as visible.
      if (!visibility.at(node)) text += L"-";
      labels.push_back(text);
    }
    return labels;
  }
};

TEST_F(WorkFeatureCollection, FiltersStopNodeAndInvisibleFeatures) {
  struct Case {
    const char* title;
    // Besides the filter, a case may change the part itself through the captured fixture.
    std::function<void(ZEP::FilterOptions&)> setUp;
    std::vector<std::wstring> expected;
  };
  // The cases start from a default filter, which wants all four kinds and invisible features too,
  // so each one only switches off what it is about.
  const Case cases[] = {
      {"every kind: base and UCS geometry left out", [](ZEP::FilterOptions&) {},
       {L"Plane", L"Axis", L"Point", L"Frame"}},
      {"work axes not wanted", [](ZEP::FilterOptions& f) { f.SetWantWorkAxis(false); },
       {L"Plane", L"Point", L"Frame"}},
      {"coordinate systems only",
       [](ZEP::FilterOptions& f) {
         f.SetWantWorkPlane(false);
         f.SetWantWorkAxis(false);
         f.SetWantWorkPoint(false);
       },
       {L"Frame"}},
      {"nothing wanted",
       [](ZEP::FilterOptions& f) {
         f.SetWantWorkPlane(false);
         f.SetWantWorkAxis(false);
         f.SetWantWorkPoint(false);
         f.SetWantCoordSys(false);
       },
       {}},
      {"stop node at the point: only what stands above it",
       [this](ZEP::FilterOptions&) { part_->GetPart()->SetStopNode(point_); },
       {L"Plane", L"Axis"}},
      {"a hidden point, invisible features wanted",
       [this](ZEP::FilterOptions&) { point_->SetVisible(false); },
       {L"Plane", L"Axis", L"Point-", L"Frame"}},
      {"a hidden point, invisible features not wanted",
       [this](ZEP::FilterOptions& f) {
         point_->SetVisible(false);
         f.SetWantInvisibleWorkFeature(false);
       },
       {L"Plane", L"Axis", L"Frame"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The part is shared by all cases. Without this reset and the next, the stop node set at the
    // point would also cut Point and Frame from the cases after it.
    part_->GetPart()->SetStopNode({});
    point_->SetVisible(true);
    ZEP::FilterOptions filter;
    // Has to follow the resets, which would otherwise undo the case's own stop node or hidden
    // point.
    c.setUp(filter);
    Nodes nodes;
    Visibility visibility;
    QLxWorkFeatureUtilities::GetWorkFeatures(part_, &filter, nodes, visibility, kQLxViewByNodeVisibility);
    EXPECT_EQ(Labels(nodes, visibility), c.expected);
    // Labels already fails on a missing entry; equal sizes add that no left-out node has one. With
    // the hidden point filtered away, three nodes must come with three entries.
    EXPECT_EQ(visibility.size(), nodes.size());
  }
}

TEST_F(WorkFeatureCollection, NothingFromANullFilterOrWithoutAComponentNode) {
  ZEP::FilterOptions filter;
  // Unlike the fixture's part, this one is given no active part node, so there is nothing to
  // collect from.
  KYxPartDoc* bare = standin::NewPartDoc();
  struct Case {
    const char* title;
    YKxSceneDoc* document;
    const ZEP::FilterOptions* filter;
  };
  // Each case lacks a single thing: the first pairs a usable part with a null filter, the others
  // pair a usable filter with a document that offers no node to start from.
  const Case cases[] = {
      {"null filter", part_, nullptr},
      {"part without active part node", bare, &filter},
      {"assembly without scene node", standin::NewAssemblyDoc(), &filter},
      {"another document kind", standin::NewSceneDoc(kYKxUnknownDocument), &filter},
      {"no document", nullptr, &filter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Nodes nodes;
    Visibility visibility;
    QLxWorkFeatureUtilities::GetWorkFeatures(c.document, c.filter, nodes, visibility, kQLxViewByNodeVisibility);
    EXPECT_TRUE(nodes.empty());
    EXPECT_TRUE(visibility.empty());
  }
}

TEST_F(WorkFeatureCollection, AnAssemblyOffersTheChildrenOfItsSceneNode) {
  HJxAssmDoc* assembly = standin::NewAssemblyDoc();
  KNxComponent* component = standin::NewDocComponent(assembly);
  HVxComponentNode* scene = standin::NewAssemblyScene(assembly);
  NHeRef<KNxFragment> fragment(component->GetFragment());
  KNxPoint3* point = Named(KNxPoint3::Create(component->GetSegment(), fragment, {}, HyGePoint3d()), L"Corner");
  point->MarkAsWorkPoint(true, {});
  // Later checks need this node in the scene, so the test stops here if building it fails.
  ASSERT_NE(HVxWorkpointNode::BuildSceneNode(component, assembly, point, false), nullptr);
  // The assembly's stop node does not apply.
  part_->GetPart()->SetStopNode(point_);
  ZEP::FilterOptions filter;
  Nodes nodes;
  Visibility visibility;
  QLxWorkFeatureUtilities::GetWorkFeatures(assembly, &filter, nodes, visibility, kQLxViewByDesignView);
  EXPECT_EQ(Labels(nodes, visibility), std::vector<std::wstring>{L"Corner"});
  // Comparing with the scene node's own children pins the identity of the collected node, which
  // the label alone would not.
  EXPECT_EQ(scene->GetChildren(), nodes);
}

TEST_F(WorkFeatureCollection, TheFiltersGiveOwnGeometryOfTheirKindOnly) {
  // The first child of the active part node is a base plane, which the plane filter must refuse
  // although its kind is right.
  const NHeRef<JPxSceneNode> basePlaneNode = active_->GetChildren().front();
  // The nodes of a UCS's own plane and origin are looked up by geometry object and node type in
  // the scene tag map.
  const NHeRef<JPxSceneNode> ucsPlaneNode =
      JPxSceneTagMap::Get().GetScene(NHeRef<NHeIDed>(ucs_->GetXYPlane()), HVxWorkplaneNode::kTagType);
  const NHeRef<JPxSceneNode> ucsPointNode =
      JPxSceneTagMap::Get().GetScene(NHeRef<NHeIDed>(ucs_->GetOrigin()), HVxWorkpointNode::kTagType);
  // The filters also refuse an empty reference, so without these two checks a failed lookup would
  // let the UCS cases pass for the wrong reason.
  ASSERT_TRUE(ucsPlaneNode.HasTarget());
  ASSERT_TRUE(ucsPointNode.HasTarget());
  // A point node with neither component nor geometry: right kind, but nothing to hand back.
  auto* bare = part_->GetSegment()->Create<HVxWorkpointNode>(3, NHeRef<KNxComponent>(), NHeRef<KNxNode>());

  using QLxWorkFeatureUtilities::IsExportableUCSNode;
  using QLxWorkFeatureUtilities::IsExportableWorkAxisNode;
  using QLxWorkFeatureUtilities::IsExportableWorkPlaneNode;
  using QLxWorkFeatureUtilities::IsExportableWorkPointNode;
  // A filter answers with the geometry behind the node, not with a yes or no; an empty reference
  // means refused.
  EXPECT_EQ(IsExportableWorkPlaneNode(NHeRef<JPxSceneNode>(planeNode_)), NHeRef<KNxPlane>(plane_));
  EXPECT_EQ(IsExportableWorkAxisNode(NHeRef<JPxSceneNode>(axisNode_)), NHeRef<KNxLine3>(axis_));
  EXPECT_EQ(IsExportableWorkPointNode(NHeRef<JPxSceneNode>(pointNode_)), NHeRef<KNxPoint3>(point_));
  EXPECT_EQ(IsExportableUCSNode(ucsNode_), ucs_);

  struct Refused {
    const char* title;
    bool refused;
  };
  // The refusals cover geometry owned by the part's base or by a UCS, a node without geometry, a
  // node of another kind, and an empty node. They are evaluated while the table is built.
  const Refused refused[] = {
      {"base plane", !IsExportableWorkPlaneNode(basePlaneNode).HasTarget()},
      {"plane of a UCS", !IsExportableWorkPlaneNode(ucsPlaneNode).HasTarget()},
      {"origin of a UCS", !IsExportableWorkPointNode(ucsPointNode).HasTarget()},
      {"point node without its point", !IsExportableWorkPointNode(NHeRef<JPxSceneNode>(bare)).HasTarget()},
      {"axis node as a plane", !IsExportableWorkPlaneNode(NHeRef<JPxSceneNode>(axisNode_)).HasTarget()},
      {"plane node as a UCS", !IsExportableUCSNode(NHeRef<JPxSceneNode>(planeNode_)).HasTarget()},
      {"empty node", !IsExportableWorkAxisNode(NHeRef<JPxSceneNode>()).HasTarget()},
  };
  for (const Refused& r : refused) EXPECT_TRUE(r.refused) << r.title;
}

TEST_F(WorkFeatureCollection, IdsAndLabelsForEachKind) {
  using QLxWorkFeatureUtilities::GetObjectIdAndLabel;
  struct Case {
    // Serves as trace text and as the middle part of the expected id.
    const char* word;
    std::function<bool(ZEP::UTF8String&, ZEP::UTF16String&)> call;
    const NHeRef<KNxNode> geometry;
  };
  // The overload for the node's kind, with parent id "Top".
  const auto idOf = [](auto node) {
    // The generic lambda keeps the node's static type, so the compiler picks the overload for that
    // kind. The node is captured by value because the callable is used after idOf has returned.
    return [node](ZEP::UTF8String& id, ZEP::UTF16String& label) { return GetObjectIdAndLabel(node, "Top", id, label); };
  };
  const Case cases[] = {
      {"UCS", idOf(NHeRef<HVxUCSNode>(ucsNode_)), NHeRef<KNxNode>(ucs_)},
      {"Workaxis", idOf(NHeRef<HVxWorkaxisNode>(axisNode_)), NHeRef<KNxNode>(axis_)},
      {"Workplane", idOf(NHeRef<HVxWorkplaneNode>(planeNode_)), NHeRef<KNxNode>(plane_)},
      {"Workpoint", idOf(NHeRef<HVxWorkpointNode>(pointNode_)), NHeRef<KNxNode>(point_)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ZEP::UTF8String id;
    ZEP::UTF16String label;
    ASSERT_TRUE(c.call(id, label));
    // The id is parent, one backslash, kind word and node id run together: a plane with node id 12
    // would give Top\Workplane12.
    EXPECT_EQ(id, ZEP::UTF8String("Top\\" + std::string(c.word) + std::to_string(c.geometry->GetNodeId())));
    EXPECT_EQ(label.ToWString(), c.geometry->GetName());
  }

  // No node, or a node without geometry: false, the outputs as they were.
  NHeSegment* segment = part_->GetSegment();
  const std::function<bool(ZEP::UTF8String&, ZEP::UTF16String&)> refused[] = {
      idOf(NHeRef<HVxUCSNode>()),
      idOf(NHeRef<HVxUCSNode>(segment->Create<HVxUCSNode>(1, NHeRef<KNxComponent>(), NHeRef<KNxNode>()))),
      idOf(NHeRef<HVxWorkaxisNode>(segment->Create<HVxWorkaxisNode>(1, NHeRef<KNxComponent>(), NHeRef<KNxNode>()))),
      idOf(NHeRef<HVxWorkplaneNode>()),
      idOf(NHeRef<HVxWorkpointNode>(segment->Create<HVxWorkpointNode>(1, NHeRef<KNxComponent>(), NHeRef<KNxNode>()))),
  };
  for (const auto& call : refused) {
    // Preset text tells "left untouched" apart from "cleared", which empty strings could not.
    ZEP::UTF8String id("kept");
    ZEP::UTF16String label(L"kept");
    EXPECT_FALSE(call(id, label));
    EXPECT_EQ(id, ZEP::UTF8String("kept"));
    EXPECT_EQ(label.ToWString(), L"kept");
  }
}

TEST_F(WorkFeatureCollection, TheWorkFeatureNameIsTheBrowserLabel) {
  // A segment of its own, tied to no document, so the object made in it has a name but no browser
  // to be found in.
  NHeSegment outside;
  KNxFragment* looseFragment = outside.Create<KNxFragment>();
  KNxNode* loose = standin::AddNode(looseFragment, 1, L"Loose");
  // Lives in the part and gets a name, but is not added to the browser. Its case shows that the
  // name comes from the browser entry and not straight from the geometry.
  KNxPoint3* unlisted = KNxPoint3::Create(part_->GetDCSegment(), fragment_, {}, HyGePoint3d());
  unlisted->SetName(L"Unlisted");
  struct Case {
    const char* title;
    NHeRef<NHeIDed> object;
    std::wstring expected;
  };
  const Case cases[] = {
      {"a listed work point", NHeRef<NHeIDed>(point_), L"Point"},
      {"a UCS", NHeRef<NHeIDed>(ucs_), L"Frame"},
      {"a point not in the browser", NHeRef<NHeIDed>(unlisted), L"kept"},
      {"an object of no document", NHeRef<NHeIDed>(loose), L"kept"},
      {"nothing", NHeRef<NHeIDed>(), L"kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Set anew for each case, so that a name found by an earlier case cannot pass for the result
    // of this one.
    std::wstring name = L"kept";
    QLxWorkFeatureUtilities::GetWorkFeatureName(c.object, name);
    EXPECT_EQ(name, c.expected);
  }
}

}  // namespace
