#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/QLxSurfaceFeatureIterator.h"
#include "platform/hv/HVxCnstrSurfaceVisAttribute.h"
#include "platform/kernel/HQxPartResultUtil.h"
#include "platform/kn/KNxAliasCollector.h"
#include "platform/kn/KNxDerivedAssembly.h"
#include "platform/kn/KNxDerivedOccDataCollector.h"
#include "platform/kn/KNxDerivedPart.h"
#include "platform/kn/KNxImportFileObjectCollector.h"
#include "platform/kn/KNxMultiBody.h"
#include "platform/kn/KNxPattern.h"
#include "platform/kn/KNxUserFolder.h"
#include "platform/standin/YkControls.h"
#include "support/AttachedModule.h"

namespace {

// Node and Feature are public because the arrange lambdas below call them through a
// SurfaceFeatureTest reference, which protected access would not allow.
class SurfaceFeatureTest : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    part = standin::NewPartDoc(L"C:\\Work\\Skin.vhp");
    fragment = part->GetPart()->GetFragment();
  }

 public:
  // A node made in the part, listed at the top or held below it.
  template <class T>
  T* Node(ULONG id, const std::wstring& name, bool top) {
    T* node = part->GetSegment()->Create<T>(id);
    node->SetName(name);
    // AddMember does not list the node in the browser, so a node made with top false has to be
    // reached another way: through a host node or the body manager's list.
    top ? fragment->AddBrowserNode(node) : fragment->AddMember(node);
    return node;
  }
  // A feature whose output body has the kind (-1: no output body).
  KNxFeature* Feature(ULONG id, const std::wstring& name, bool surface, int kind, bool top) {
    KNxFeature* feature = Node<KNxFeature>(id, name, top);
    feature->SetSurfaceFeature(surface);
    // Kind 0 still creates a body, which keeps it apart from the case of no body at all. The body
    // id follows from the feature id (feature 12 gets body 1012), so the two ranges stay apart
    // while feature ids are below 1000.
    if (kind >= 0) {
      auto* body = part->GetSegment()->Create<KNxBody>(id + 1000, part);
      body->SetBodyKind(kind);
      feature->SetOutputBody(NHeRef<KNxBody>(body));
    }
    return feature;
  }
  std::vector<std::wstring> Collected() const {
    std::vector<std::wstring> names;
    for (const auto& feature : QLxSurfaceFeatureIterator(part).GetFeatures()) names.push_back(feature->GetName());
    return names;
  }

  KYxPartDoc* part = nullptr;
  KNxFragment* fragment = nullptr;
};

// Surface features pass here with kinds 2 and 3, and B passes with kind 1 although it is not
// marked as a surface feature. C, the plain node, the feature without a body and the one of kind 0
// drop out.
TEST_F(SurfaceFeatureTest, CollectsValidFeaturesInBrowserOrder) {
  Feature(1, L"A", true, 2, true);
  auto* folder = Node<KNxUserFolder>(2, L"Folder", true);
  folder->AddChild(Feature(3, L"B", false, 1, false));
  folder->AddChild(Feature(4, L"C", false, 2, false));  // not a surface feature: kind must be 1
  auto* pattern = Node<KNxPattern>(5, L"Pattern", true);
  KNxFeature* d = Feature(6, L"D", true, 3, false);
  KNxFeature* e = Feature(7, L"E", true, 3, false);
  pattern->AddOccurrenceNode(e);  // the host's order is not browser order
  pattern->AddOccurrenceNode(d);
  Node<KNxNode>(8, L"Plain", true);
  auto* derived = Node<KNxDerivedPart>(9, L"Derived", true);
  derived->AddChild(Feature(10, L"F", true, 2, false));
  auto* alias = Node<KNxAliasCollector>(11, L"Aliases", true);
  alias->AddChild(Feature(12, L"G", true, 2, false));
  auto* imported = Node<KNxImportFileObjectCollector>(13, L"Imported", true);
  imported->AddChild(Feature(14, L"H", true, 2, false));
  Feature(15, L"NoBody", true, -1, true);
  Feature(16, L"KindZero", true, 0, true);

  EXPECT_EQ(Collected(), (std::vector<std::wstring>{L"A", L"B", L"D", L"E", L"F", L"G", L"H"}));
}

TEST_F(SurfaceFeatureTest, HiddenSurfacesOrNoPartGiveNothing) {
  Feature(1, L"A", true, 2, true);
  EXPECT_TRUE(QLxSurfaceFeatureIterator(nullptr).GetFeatures().empty());
  JPxAttributeStack* stack = part->GetSceneRoot()->GetAttributeStack(true);
  stack->Push(std::make_unique<HVxCnstrSurfaceVisAttribute>(1));
  EXPECT_EQ(Collected(), std::vector<std::wstring>{L"A"});
  // The attribute pushed last decides: this 0 hides A although the 1 is still below it on the
  // stack.
  stack->Push(std::make_unique<HVxCnstrSurfaceVisAttribute>(0));
  EXPECT_TRUE(Collected().empty());
}

// With both simplification flags set, the feature with the lowest id listed for multi-body 70 is
// expected: of 31 and 30 that is 30. PlainOutput, whose body is not a multi-body, is in no result.
TEST_F(SurfaceFeatureTest, DerivedAssemblyWorkSurface) {
  struct Case {
    const char* label;
    bool removesBySize;
    bool workSurface;
    std::vector<ULONG> listed;  // what the body manager lists for the multi-body
    std::function<void(SurfaceFeatureTest&, KNxDerivedAssembly&)> arrange;
    std::vector<std::wstring> expected;
  };
  // The lowest id stands last, so taking the first listed feature would fail.
  const std::vector<ULONG> standard = {31, 30};
  const Case cases[] = {
      {"WorkSurface", true, true, standard, nullptr, {L"Lowest"}},
      {"NotBySize", false, true, standard, nullptr, {}},
      {"NotAsWorkSurface", true, false, standard, nullptr, {}},
      {"EmptyCollectorKeepsTheCase", true, true, standard,
       [](SurfaceFeatureTest& t, KNxDerivedAssembly& a) {
         a.AddChild(t.Node<KNxDerivedOccDataCollector>(50, L"Collector", false));
       },
       {L"Lowest"}},
      {"CollectorWithChildEndsTheCase", true, true, standard,
       [](SurfaceFeatureTest& t, KNxDerivedAssembly& a) {
         auto* collector = t.Node<KNxDerivedOccDataCollector>(50, L"Collector", false);
         collector->AddChild(t.Feature(51, L"Collected", true, 2, false));
         a.AddChild(collector);
       },
       {L"Collected"}},
      {"ManagerListsNothing", true, true, {}, nullptr, {}},
      {"LowestIsNotAFeature", true, true, {31, 20},
       [](SurfaceFeatureTest& t, KNxDerivedAssembly&) { t.Node<KNxNode>(20, L"Plain", false); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The fixture's own SetUp served the test once. Resetting and calling it again gives each case
    // a new part and fragment, so no node pointer may be carried over from the case before.
    standin::Reset();
    SetUp();
    auto* derived = Node<KNxDerivedAssembly>(40, L"DerivedAssembly", true);
    derived->SetSimplification(c.removesBySize, c.workSurface);
    derived->AddOccurrenceFeature(Feature(41, L"PlainOutput", true, 2, false));
    KNxFeature* multiFeature = Node<KNxFeature>(42, L"MultiOutput", false);
    multiFeature->SetOutputBody(NHeRef<KNxBody>(part->GetSegment()->Create<KNxMultiBody>(70, part)));
    derived->AddSurfAndCompFeature(multiFeature);
    Feature(31, L"Higher", true, 2, false);
    Feature(30, L"Lowest", true, 2, false);
    // 70 is the id of the multi-body made above. In the last case 20 is the lowest id but belongs
    // to a plain node, and the result is empty instead of falling back to 31.
    for (ULONG id : c.listed) HQxPartResultUtil::GetBodyManager(part->GetNHeDb(), true)->AddFeature(70, id);
    if (c.arrange) c.arrange(*this, *derived);
    EXPECT_EQ(Collected(), c.expected);
  }
}

}  // namespace
