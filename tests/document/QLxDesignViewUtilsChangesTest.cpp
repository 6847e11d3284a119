/*
 * Runs three static queries of QLxDesignViewUtils against an assembly document and its active
 * design view. The first group attaches modifiers to the view, fixes the scene path that each one
 * resolves to, and checks whether a node counts as changed and with which flags, visibility and
 * style. The second checks one scene node per label against numeric object kinds, and the third
 * collects the colour styles of the views. SetUp has to run before Add, because Add creates its
 * modifiers in the segment of the view that SetUp fetched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "document/QLxDesignViewUtils.h"
#include "document/VrnDocumentFixture.h"
#include "platform/hv/HJxDVGlobalWeldSymbolVisModifier.h"
#include "platform/hv/HVxDVGlobalWorkGeomVisModifier.h"
#include "platform/hv/HVxDVNodeColorModifier.h"
#include "platform/hv/HVxDVNodeVisibilityModifier.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/jp/HVx3DAnnotationNode.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWeldSymbolNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/jp/QWxSketchNode.h"
#include "platform/jp/V7xSketch3dNode.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxDesignViewManager.h"

namespace {

using Data = QLxDesignViewUtils::_MemberData;

// Shared state for the tests: one assembly document, the segment that scene nodes and styles are
// created in, and the view that receives the modifiers.
class DesignViewChanges : public VrnDocumentFixture {

 public:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    // The segment and the view are both taken from this document, so it has to exist before the
    // next two lines.
    document = standin::NewAssemblyDoc();
    segment = document->GetSegment();
    view = document->GetDesignViewManager()->GetActiveDesignView(false);
  }

  // Adds the modifier to the view, resolving to `path` with the answer.
  template <class Modifier, class... Args>
  Modifier* Add(const JPxScenePath& path, bool resolves, Args&&... args) {
    // The modifier is created in the segment of the view, not through the segment member, so that
    // it lives where the view keeps its own objects.
    auto* modifier = view->GetSegment()->Create<Modifier>(std::forward<Args>(args)...);
    view->AddModifier(modifier);
    // The path and the answer are set separately, so a modifier can have the right path and still
    // answer false. A visibility modifier is then ignored, while a colour modifier still counts.
    standin::SetResolvedPath(modifier, path, resolves);
    return modifier;
  }

  HJxAssmDoc* document = nullptr;
  NHeSegment* segment = nullptr;
  NHeRef<YKxDesignView> view;
};

// DumbWeld and FeatureWeld are the same node class, created with true and false. Global work
// geometry modifiers cover the first but not the second, while global weld symbol modifiers of
// type 32 hide the second.
enum class Subject { WorkPlane, DumbWeld, FeatureWeld };

// Each case starts from an empty view, adds its modifiers and compares the answer with the
// expected flags. Bit 1 stands for a colour override and bit 2 for a visibility override, so a
// node with both reports 3.
TEST_F(DesignViewChanges, IsNodeChangedInViewReportsEachKindOfOverride) {
  // Work-feature kind 9 is shown by default, every other kind hidden.
  standin::SetWorkFeatureDefaultVisibility(9, true);
  struct Case {
    const char* name;
    Subject subject;
    // Receives the path that ends in the node under test and a path to an unrelated node, so a
    // case can aim its modifier at either of them.
    std::function<void(DesignViewChanges&, const JPxScenePath& own, const JPxScenePath& other)> add;
    std::uint8_t flags;
    bool visible;  // with flag 2
    bool styled;   // with flag 1
  };
  using F = DesignViewChanges;
  // The path passed in decides which node is coloured. The occurrence path {1} is the same for
  // each use and tells the cases nothing apart.
  const auto colour = [](F& f, const JPxScenePath& p, bool resolves) {
    auto* m = f.Add<HVxDVOccColorModifier>(p, resolves, KNxPassiveOccPath({1}));
    m->SetRenderingStyle(NHeRef<YKxRenderingStyle>(f.segment->Create<YKxRenderingStyle>(ZOxGUID{})));
  };
  // The visibility is set to false here because a new node visibility modifier starts out as
  // visible.
  const auto hidden = [](F& f, const JPxScenePath& p, bool resolves) {
    f.Add<HVxDVNodeVisibilityModifier>(p, resolves, NHeRef<KNxNode>(), KNxOccurrencePath())->SetVisibilityInView(false);
  };
  // After the path and the answer, the global work geometry modifiers take a type, an object kind
  // value and a work-feature kind. The work plane here has object kind 8, so 8 and 7743 reach it
  // and 1 does not. Type 32 hides it, type 64 applies the default of the work-feature kind (9 is
  // shown, 3 is hidden), and type 16 has no effect.
  const Case cases[] = {
      {"nothing", Subject::WorkPlane, [](F&, auto&, auto&) {}, 0, false, false},
      {"colour only, whatever the resolving call answers", Subject::WorkPlane,
       [&](F& f, auto& own, auto&) { colour(f, own, false); }, 1, false, true},
      {"node colour modifier", Subject::WorkPlane,
       [](F& f, auto& own, auto&) {
         f.Add<HVxDVNodeColorModifier>(own, true, NHeRef<KNxNode>(), KNxOccurrencePath())
             ->SetRenderingStyle(NHeRef<YKxRenderingStyle>(f.segment->Create<YKxRenderingStyle>(ZOxGUID{})));
       },
       1, false, true},
      {"colour of another node", Subject::WorkPlane, [&](F& f, auto&, auto& other) { colour(f, other, true); }, 0,
       false, false},
      {"visibility only", Subject::WorkPlane, [&](F& f, auto& own, auto&) { hidden(f, own, true); }, 2, false, false},
      {"visibility that does not resolve", Subject::WorkPlane, [&](F& f, auto& own, auto&) { hidden(f, own, false); },
       0, false, false},
      {"both", Subject::WorkPlane,
       [&](F& f, auto& own, auto&) {
         // The two overrides do not displace each other: visibility adds 2 and colour adds 1,
         // which gives the expected 3 together with a style.
         hidden(f, own, true);
         colour(f, own, true);
       },
       3, false, true},
      {"global work geometry of type 32 hides", Subject::WorkPlane,
       [](F& f, auto&, auto&) { f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 32u, 8u, 9); }, 2, false, false},
      {"global type 32 overrides the node's own modifier", Subject::WorkPlane,
       [](F& f, auto& own, auto&) {
         // This modifier is left at its initial value, visible. The expected false can therefore
         // come only from the global modifier added after it.
         f.Add<HVxDVNodeVisibilityModifier>(own, true, NHeRef<KNxNode>(), KNxOccurrencePath());
         f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 32u, 8u, 9);
       },
       2, false, false},
      {"global type 64: the kind's default visibility", Subject::WorkPlane,
       [](F& f, auto&, auto&) { f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 64u, 7743u, 9); }, 2, true, false},
      {"global type 64 of a hidden kind", Subject::WorkPlane,
       [](F& f, auto&, auto&) { f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 64u, 8u, 3); }, 2, false, false},
      {"global of another object kind", Subject::WorkPlane,
       [](F& f, auto&, auto&) { f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 32u, 1u, 9); }, 0, false, false},
      {"global of another type value", Subject::WorkPlane,
       [](F& f, auto&, auto&) { f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 16u, 8u, 9); }, 0, false, false},
      {"weld symbols hidden (type 32)", Subject::FeatureWeld,
       [](F& f, auto&, auto&) { f.Add<HJxDVGlobalWeldSymbolVisModifier>({}, false, 32u); }, 2, false, false},
      {"weld symbols of type 64 change nothing", Subject::DumbWeld,
       [](F& f, auto&, auto&) { f.Add<HJxDVGlobalWeldSymbolVisModifier>({}, false, 64u); }, 0, false, false},
      {"weld modifier over a work plane", Subject::WorkPlane,
       [](F& f, auto&, auto&) { f.Add<HJxDVGlobalWeldSymbolVisModifier>({}, false, 32u); }, 0, false, false},
      {"work geometry over a plain welding symbol", Subject::DumbWeld,
       [](F& f, auto&, auto&) { f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 32u, 65535u, 9); }, 2, false,
       false},
      {"work geometry never covers a welding symbol of a weld", Subject::FeatureWeld,
       [](F& f, auto&, auto&) { f.Add<HVxDVGlobalWorkGeomVisModifier>({}, false, 32u, 65535u, 9); }, 0, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The loop walks a copy of the list, because removing modifiers from the list being iterated
    // would upset the iteration.
    for (const NHeRef<YKxDesignViewModifier>& m : std::vector(view->GetModifiers())) view->RemoveModifier(m, false);
    JPxSceneNode* node = nullptr;
    switch (c.subject) {
      case Subject::WorkPlane: {
        auto* plane = segment->Create<HVxWorkplaneNode>(1, NHeRef<KNxComponent>(), NHeRef<KNxNode>());
        // This attribute makes the plane a user plane, object kind 8. A plane without an attribute
        // does not match that kind, and the cases that pass 8 rely on the match.
        plane->GetAttributeStack(true)->Push(std::make_unique<HVxWorkPlaneAttribute>());
        node = plane;
        break;
      }
      case Subject::DumbWeld: node = segment->Create<HVxWeldSymbolNode>(1, true); break;
      case Subject::FeatureWeld: node = segment->Create<HVxWeldSymbolNode>(1, false); break;
    }
    // Holds a reference to the node before the paths are built, and serves both as the last step
    // of the path and as the node being asked about.
    const NHeRef<JPxSceneNode> ref(node);
    // A parent node comes first and the tested node last, so a match has to consider the end of
    // the path and not its start.
    const JPxScenePath own({NHeRef<JPxSceneNode>(segment->Create<JPxSceneNode>(0)), ref});
    const JPxScenePath other({NHeRef<JPxSceneNode>(segment->Create<JPxSceneNode>(2))});
    c.add(*this, own, other);

    // A new object for each case, so flags or a style from the case before cannot be mistaken for
    // a result.
    Data data;
    // The return value has to agree with the flags: true as soon as either bit is set, false when
    // both are clear.
    EXPECT_EQ(QLxDesignViewUtils::IsNodeChangedInView(view, document, ref, data), c.flags != 0);
    EXPECT_EQ(data.flags, c.flags);
    // Without the visibility flag the visible field carries no answer, so it is not compared.
    if (c.flags & Data::kVisibilityChanged) {
      EXPECT_EQ(data.visible, c.visible);
    }
    EXPECT_EQ(data.colourStyle.HasTarget(), c.styled);
  }
}

// The view holds a modifier that does change the node, and the last call proves it. The two false
// answers are therefore due to the missing view and the missing document alone.
TEST_F(DesignViewChanges, IsNodeChangedInViewWithoutViewOrDocumentIsFalse) {
  NHeRef<JPxSceneNode> node(segment->Create<JPxSceneNode>(1));
  Add<HVxDVNodeVisibilityModifier>(JPxScenePath({node}), true, NHeRef<KNxNode>(), KNxOccurrencePath());
  Data data;
  EXPECT_FALSE(QLxDesignViewUtils::IsNodeChangedInView(NHeRef<YKxDesignView>(), document, node, data));
  EXPECT_FALSE(QLxDesignViewUtils::IsNodeChangedInView(view, nullptr, node, data));
  EXPECT_TRUE(QLxDesignViewUtils::IsNodeChangedInView(view, document, node, data));
}

// Adds nothing to its base. It exists to show that a subclass of a sketch node is not matched by
// the sketch kind 64.
struct DerivedSketchNode : QWxSketchNode {
  using QWxSketchNode::QWxSketchNode;
};
// The same check for attributes: a plane carrying this one matches neither kind 1 nor kind 7, but
// still counts as a work feature under 7743.
struct DerivedOriginPlaneAttribute : HVxOriginWorkPlaneAttribute {};

// Builds one node per label and asks about each node for each kind, so a case fails both on a
// missing match and on an extra one.
TEST_F(DesignViewChanges, ObjectKindsMatchExactClassesOnly) {
  // The scene nodes by label.
  std::map<std::string, NHeRef<JPxSceneNode>> nodes;
  // Pushes the attribute, if there is one, and files the node under its label. The attribute tells
  // origin, user and UCS features apart, since all three use the same node class.
  const auto feature = [&](const std::string& label, JPxSceneNode* node, std::unique_ptr<JPxSceneAttr> attribute) {
    if (attribute) node->GetAttributeStack(true)->Push(std::move(attribute));
    nodes[label] = NHeRef<JPxSceneNode>(node);
  };
  const auto make = [&](auto* node) { return node; };
  const NHeRef<KNxComponent> noComponent;
  const NHeRef<KNxNode> noNode;
  feature("origin plane", make(segment->Create<HVxWorkplaneNode>(1, noComponent, noNode)),
          std::make_unique<HVxOriginWorkPlaneAttribute>());
  feature("user plane", make(segment->Create<HVxWorkplaneNode>(1, noComponent, noNode)),
          std::make_unique<HVxWorkPlaneAttribute>());
  feature("ucs plane", make(segment->Create<HVxWorkplaneNode>(1, noComponent, noNode)),
          std::make_unique<HVxUCSWorkPlaneAttribute>());
  feature("derived origin plane", make(segment->Create<HVxWorkplaneNode>(1, noComponent, noNode)),
          std::make_unique<DerivedOriginPlaneAttribute>());
  // With no attribute the plane belongs to none of the origin, user or UCS kinds. Its node class
  // alone is enough for 7743 and 65535.
  feature("bare plane", make(segment->Create<HVxWorkplaneNode>(1, noComponent, noNode)), nullptr);
  feature("origin axis", make(segment->Create<HVxWorkaxisNode>(1, noComponent, noNode)),
          std::make_unique<HVxOriginWorkAxisAttribute>());
  feature("user axis", make(segment->Create<HVxWorkaxisNode>(1, noComponent, noNode)),
          std::make_unique<HVxWorkAxisAttribute>());
  feature("ucs axis", make(segment->Create<HVxWorkaxisNode>(1, noComponent, noNode)),
          std::make_unique<HVxUCSWorkAxisAttribute>());
  feature("origin point", make(segment->Create<HVxWorkpointNode>(1, noComponent, noNode)),
          std::make_unique<HVxOriginWorkPointAttribute>());
  feature("user point", make(segment->Create<HVxWorkpointNode>(1, noComponent, noNode)),
          std::make_unique<HVxWorkPointAttribute>());
  feature("ucs point", make(segment->Create<HVxWorkpointNode>(1, noComponent, noNode)),
          std::make_unique<HVxUCSWorkPointAttribute>());
  feature("sketch", segment->Create<QWxSketchNode>(1, noNode), nullptr);
  feature("derived sketch", segment->Create<DerivedSketchNode>(1, noNode), nullptr);
  feature("3d sketch", segment->Create<V7xSketch3dNode>(1, NHeRef<KNxSketch3d>()), nullptr);
  feature("body", segment->Create<KYxBodyNode>(1, NHeRef<KNxBody>()), nullptr);
  feature("ucs", segment->Create<HVxUCSNode>(1, noComponent, noNode), nullptr);
  feature("annotation", segment->Create<HVx3DAnnotationNode>(1), nullptr);
  feature("plain", segment->Create<JPxSceneNode>(1), nullptr);

  // What 7743 is expected to match: planes, axes and points whatever their attribute, even a
  // derived one or none. The node labelled "ucs" is not among them, although 4096 is part of the
  // sum.
  const std::set<std::string> everyFeature = {"origin plane", "user plane", "ucs plane", "derived origin plane",
                                              "bare plane",   "origin axis", "user axis", "ucs axis",
                                              "origin point", "user point",  "ucs point"};
  std::set<std::string> every;
  for (const auto& [label, node] : nodes) every.insert(label);
  struct Case {
    ULONG kind;
    std::set<std::string> matches;
  };
  // Some sums work as groups: 7 is 1+2+4 and 56 is 8+16+32. The value is still not a free bit
  // mask, since 3 (1+2), 72 (8+64) and 65534 match nothing. 7680 is 512+1024+2048+4096, yet it
  // leaves out the "ucs" node that 4096 matches by itself.
  const Case cases[] = {
      {1, {"origin plane"}},
      {2, {"origin axis"}},
      {4, {"origin point"}},
      {7, {"origin plane", "origin axis", "origin point"}},
      {8, {"user plane"}},
      {16, {"user axis"}},
      {32, {"user point"}},
      {56, {"user plane", "user axis", "user point"}},
      {64, {"sketch"}},
      {128, {"3d sketch"}},
      {256, {"body"}},
      {512, {"ucs plane"}},
      {1024, {"ucs axis"}},
      {2048, {"ucs point"}},
      {4096, {"ucs"}},
      {7680, {"ucs plane", "ucs axis", "ucs point"}},
      {7743, everyFeature},
      {8192, {"annotation"}},
      {16384, {}},
      {65535, every},
      {0, {}},
      {3, {}},
      {72, {}},
      {65534, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (const auto& [label, node] : nodes)
      EXPECT_EQ(QLxDesignViewUtils::IsNodeOfObjectKind(c.kind, node), c.matches.count(label) == 1) << label;
    // An empty reference matches no kind, not even 65535, which accepts all the labelled nodes.
    EXPECT_FALSE(QLxDesignViewUtils::IsNodeOfObjectKind(c.kind, NHeRef<JPxSceneNode>())) << "no node";
  }
}

// The styles come out view by view, and within a view in the order its modifiers were added.
TEST_F(DesignViewChanges, GetAllDVRenderStylesGathersEveryViewsColourStylesInOrder) {
  const auto style = [&] { return NHeRef<YKxRenderingStyle>(segment->Create<YKxRenderingStyle>(ZOxGUID{})); };
  const NHeRef<YKxRenderingStyle> a = style(), b = style(), c = style();
  ASSERT_TRUE(document->GetDesignViewManager()->AddDesignView(L"Second"));
  ASSERT_TRUE(document->GetDesignViewManager()->AddDesignView(L"Empty"));
  NHeRef<YKxDesignView> second = document->GetDesignViewManager()->FindDesignView(L"Second");
  // Takes the modifier as auto* because node and occurrence colour modifiers both go through it.
  // The style is set before the modifier joins the view.
  const auto colour = [&](const NHeRef<YKxDesignView>& v, auto* modifier, const NHeRef<YKxRenderingStyle>& s) {
    modifier->SetRenderingStyle(s);
    v->AddModifier(modifier);
  };
  colour(view, segment->Create<HVxDVOccColorModifier>(KNxPassiveOccPath({1})), a);
  // Placed between two colour modifiers to show that a visibility modifier adds no entry, not even
  // an empty one.
  view->AddModifier(segment->Create<HVxDVNodeVisibilityModifier>(NHeRef<KNxNode>(), KNxOccurrencePath()));
  colour(view, segment->Create<HVxDVNodeColorModifier>(NHeRef<KNxNode>(), KNxOccurrencePath()), b);
  // Uses style a a second time, so that dropping duplicates would show up in the result.
  colour(view, segment->Create<HVxDVOccColorModifier>(KNxPassiveOccPath({2})), a);
  colour(second, segment->Create<HVxDVOccColorModifier>(KNxPassiveOccPath({1})), c);

  // The vector starts with c to prove that the call appends. The active view then adds a, b, a,
  // the second view adds c, and the empty view adds nothing, which makes c, a, b, a, c.
  std::vector<NHeRef<YKxRenderingStyle>> styles{c};
  QLxDesignViewUtils::GetAllDVRenderStyles(document, styles);
  EXPECT_EQ(styles, (std::vector<NHeRef<YKxRenderingStyle>>{c, a, b, a, c})) << "appended, duplicates kept";

  // Cleared first, so anything found after the next two calls must have come from them.
  styles.clear();
  QLxDesignViewUtils::GetAllDVRenderStyles(standin::NewPartDoc(), styles);
  QLxDesignViewUtils::GetAllDVRenderStyles(nullptr, styles);
  EXPECT_TRUE(styles.empty()) << "views without modifiers, no document";
}

}  // namespace
