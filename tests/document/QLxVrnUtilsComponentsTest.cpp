#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/HJxPlaceCompRequest.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// Entry (0, 3) is the shift along x; the tests read the same entry back to tell one transform from
// another.
HyGeMatrix3d Shift(double x) {
  HyGeMatrix3d m;
  m(0, 3) = x;
  return m;
}

class Components : public VrnDocumentFixture {
 protected:
  // The base fixture is set up first, as the documents are made on top of it. A new assembly
  // document holds no assembly until NewDocAssembly gives it one.
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    target = standin::NewAssemblyDoc(L"D:\\Asm\\Top.vha");
    assembly = standin::NewDocAssembly(target);
  }
  // Returns the whole lines in journal order, so a test can compare every argument of the request
  // as well as the number of requests.
  std::vector<std::string> Requests() const { return JournalLines({"Execute HJxPlaceCompRequest"}); }

  HJxAssmDoc* target = nullptr;
  KNxAssembly* assembly = nullptr;
};

// What the placing request is asked, and the name the instance ends with.
TEST_F(Components, InsertComponentNamesTheInstanceAndAsksForTheDesignView) {
  // kMaster leaves the document as created, kNoManager takes its design view manager away, and
  // kOtherDefault adds the view "Shop" and makes it the default.
  enum Views { kNoManager, kMaster, kOtherDefault };
  struct Case {
    const char* title;
    bool assemblySource;
    const wchar_t* sourcePath;  // its title is what follows the last backslash
    const wchar_t* name;
    // The request carries the document's title even when setName is true; the given name then goes
    // on the instance only. Thus Bolt.vhp with the name Nut is asked for as Bolt.vhp and ends as
    // Nut.
    bool setName, designView;
    Views views;
    // The number after the view is the preference for the source's own kind. The design view cases
    // set the two preferences differently, so reading the wrong one shows: a part with false and
    // true must give 0. Without designView the view is empty and the number 0, whatever the
    // preferences say. The quiet flag turns events off.
    bool partPreference, assemblyPreference, quiet;
    std::string request;
    const wchar_t* instanceName;
  };
  const Case cases[] = {
      {"the title names it", false, L"D:\\Parts\\Bolt.vhp", L"Nut", false, false, kMaster, true, true, false,
       "Execute HJxPlaceCompRequest(name=Bolt.vhp, view=, 0, guid=zero, ground=0, value=7, events=on, bom=off)",
       L"Bolt.vhp"},
      {"without a title the name", false, L"D:\\", L"Nut", false, false, kMaster, false, false, false,
       "Execute HJxPlaceCompRequest(name=Nut, view=, 0, guid=zero, ground=0, value=7, events=on, bom=off)", L"Nut"},
      {"set name: the name", false, L"D:\\Parts\\Bolt.vhp", L"Nut", true, false, kMaster, false, false, true,
       "Execute HJxPlaceCompRequest(name=Bolt.vhp, view=, 0, guid=zero, ground=0, value=7, events=off, bom=off)",
       L"Nut"},
      {"set name without a name: the title", false, L"D:\\Parts\\Bolt.vhp", L"", true, false, kMaster, false, false,
       false, "Execute HJxPlaceCompRequest(name=Bolt.vhp, view=, 0, guid=zero, ground=0, value=7, events=on, bom=off)",
       L"Bolt.vhp"},
      {"a part's default view, the part preference", false, L"D:\\Parts\\Bolt.vhp", L"", false, true, kMaster, true,
       false, false,
       "Execute HJxPlaceCompRequest(name=Bolt.vhp, view=Master, 1, guid=zero, ground=0, value=7, events=on, bom=off)",
       L"Bolt.vhp"},
      {"another default view", false, L"D:\\Parts\\Bolt.vhp", L"", false, true, kOtherDefault, false, true, false,
       "Execute HJxPlaceCompRequest(name=Bolt.vhp, view=Shop, 0, guid=zero, ground=0, value=7, events=on, bom=off)",
       L"Bolt.vhp"},
      {"no design views: the master's name", false, L"D:\\Parts\\Bolt.vhp", L"", false, true, kNoManager, true, false,
       false,
       "Execute HJxPlaceCompRequest(name=Bolt.vhp, view=Master, 1, guid=zero, ground=0, value=7, events=on, bom=off)",
       L"Bolt.vhp"},
      {"an assembly, the assembly preference", true, L"D:\\Asm\\Sub.vha", L"", false, true, kOtherDefault, false,
       true, false,
       "Execute HJxPlaceCompRequest(name=Sub.vha, view=Shop, 1, guid=zero, ground=0, value=7, events=on, bom=off)",
       L"Sub.vha"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Set again for every case, so that no case runs with the preferences of the one before.
    standin::SetDesignViewPlacementPreferences(c.partPreference, c.assemblyPreference);
    YKxSceneDoc* source = nullptr;
    NHeRef<KNxComponent> expected;
    // The component to expect depends on the kind of document: the assembly inside an assembly
    // document, or the part of a part document.
    if (c.assemblySource) {
      HJxAssmDoc* sub = standin::NewAssemblyDoc(c.sourcePath);
      expected = NHeRef<KNxComponent>(standin::NewDocAssembly(sub));
      source = sub;
    } else {
      KYxPartDoc* part = standin::NewPartDoc(c.sourcePath);
      expected = NHeRef<KNxComponent>(part->GetPart());
      source = part;
    }
    if (c.views == kNoManager) standin::RemoveDesignViewManager(source);
    if (c.views == kOtherDefault) {
      // The view has to exist before it can be made the default.
      source->GetDesignViewManager()->AddDesignView(L"Shop");
      standin::SetDefaultDesignView(source, L"Shop");
    }
    // Cleared after all the preparation, so that only what InsertComponent itself asks for is
    // compared.
    standin::ClearJournal();
    NHeRef<KNxComponent> component;
    NHeRef<KNxComponentInstance> instance;
    // The scene path may be null when the caller needs none. The final 7 has to arrive in the
    // request as value=7, and the shift of 4 as the instance's transform.
    EXPECT_TRUE(QLxVrnUtils::InsertComponent(NHeRef<KNxAssembly>(assembly), source, Shift(4), c.name, nullptr,
                                             &component, &instance, c.setName, c.designView, c.quiet, 7));
    EXPECT_EQ(Requests(), std::vector<std::string>{c.request});
    // The lines below go through the instance, so the test stops here if there is none.
    ASSERT_TRUE(instance.HasTarget());
    EXPECT_EQ(component, expected);
    EXPECT_EQ(instance->GetComponent(), expected);
    EXPECT_EQ(instance->GetName(), c.instanceName);
    EXPECT_DOUBLE_EQ(instance->GetTransform()(0, 3), 4.0);
    // The assembly still holds the instances of the earlier cases; the new one is added at the
    // end.
    EXPECT_EQ(assembly->GetTopLevelInstances().back(), instance);
  }
}

TEST_F(Components, InsertComponentGroundsWhenAskedAndExtendsThePath) {
  KYxPartDoc* part = standin::NewPartDoc(L"D:\\Parts\\Bolt.vhp");
  // The part gets a scene node of its own so that the path has something to be extended with; the
  // test then looks for exactly this node.
  JPxSceneNode* partNode = standin::AddSceneNode(part->GetPart().GetTarget(), kJPxComponentTag, 5);
  JPxSceneNode* outer = standin::AddSceneNode(assembly, kJPxComponentTag, 1);
  for (bool grounds : {false, true}) {
    SCOPED_TRACE(grounds);
    standin::SetGroundsNewInstances(assembly, grounds);
    standin::ClearJournal();
    // The path starts with one node and must end with three: the outer node, the part's node, and
    // a further node that differs from the part's.
    JPxScenePath path({NHeRef<JPxSceneNode>(outer)});
    NHeRef<KNxComponentInstance> instance;
    ASSERT_TRUE(QLxVrnUtils::InsertComponent(NHeRef<KNxAssembly>(assembly), part, HyGeMatrix3d(), L"", &path,
                                             nullptr, &instance, false, false, false, 0));
    EXPECT_EQ(instance->IsGrounded(), grounds);
    // SetGrounded is called only if the assembly grounds new instances; otherwise the line must be
    // absent.
    EXPECT_EQ(JournalHasLine("KNxComponentInstance::SetGrounded 1 1 0 0"), grounds);
    // Stops the test on a shorter path, because the next lines index up to the third node.
    ASSERT_EQ(path.GetNodes().size(), 3u);
    EXPECT_EQ(path.GetNodes()[1].GetTarget(), partNode);
    EXPECT_TRUE(path.GetNodes()[2].HasTarget());
    EXPECT_NE(path.GetNodes()[2].GetTarget(), partNode);
    EXPECT_TRUE(path.IsValid());
  }
}

// A missing source or assembly is turned away before any request is made. A document of another
// kind gets as far as the request, which runs but yields no instance. In every case the outputs,
// the path and the assembly must be as they were.
TEST_F(Components, InsertComponentFailsWithoutSourceAssemblyComponentOrPlacement) {
  KYxPartDoc* part = standin::NewPartDoc(L"D:\\Parts\\Bolt.vhp");
  YKxSceneDoc* drawing = standin::NewSceneDoc(kYKxUnknownDocument, L"D:\\Dwg\\Sheet.dwx");
  HJxAssmDoc* bare = standin::NewAssemblyDoc(L"D:\\Asm\\Bare.vha");  // no assembly in it
  struct Case {
    const char* title;
    NHeRef<KNxAssembly> assembly;
    YKxSceneDoc* source;
    const char* failure;  // a host call made to fail, or null
    bool journaled;  // a request that fails by name runs, and is journaled, not at all
  };
  const Case cases[] = {
      {"no source", NHeRef<KNxAssembly>(assembly), nullptr, nullptr, false},
      {"no assembly", bare->GetAssembly(), part, nullptr, false},
      {"a source of another kind", NHeRef<KNxAssembly>(assembly), drawing, nullptr, true},
      {"the placement fails", NHeRef<KNxAssembly>(assembly), part, "HJxPlaceCompRequest", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    if (c.failure) standin::FailNext(c.failure);
    standin::ClearJournal();
    // Filled beforehand, so that a failing call which cleared or replaced the output would be
    // noticed.
    NHeRef<KNxComponent> component(part->GetPart());  // left as it was
    NHeRef<KNxComponentInstance> instance;
    JPxScenePath path;
    EXPECT_FALSE(QLxVrnUtils::InsertComponent(c.assembly, c.source, HyGeMatrix3d(), L"Nut", &path, &component,
                                              &instance, true, true, false, 0));
    EXPECT_EQ(Requests().size(), c.journaled ? 1u : 0u);
    EXPECT_EQ(component, NHeRef<KNxComponent>(part->GetPart()));
    EXPECT_FALSE(instance.HasTarget());
    EXPECT_TRUE(path.GetNodes().empty());
    // This can be checked after each case because none of them may add an instance to the shared
    // assembly.
    EXPECT_TRUE(assembly->GetTopLevelInstances().empty());
  }
}

// Top-level instances A (independent adaptive), B and C (independent
// adaptive); X is an instance inside B.
class PositionOverrides : public Components {
 protected:
  // The instances go into the assembly that the base SetUp creates, so that has to run first.
  void SetUp() override {
    Components::SetUp();
    for (const wchar_t* name : {L"A", L"B", L"C"}) {
      KNxComponentInstance* instance = standin::NewComponentInstanceWithoutFile(target->GetSegment());
      instance->SetName(name);
      assembly->AddTopLevelInstance(NHeRef<KNxComponentInstance>(instance));
    }
    // Top-level instances keep the order in which they were added, so index 0 is A, 1 is B and 2
    // is C. X is not added to the assembly; it is reached only through a path that starts with B.
    a = assembly->GetTopLevelInstances()[0];
    b = assembly->GetTopLevelInstances()[1];
    x = NHeRef<KNxComponentInstance>(standin::NewComponentInstanceWithoutFile(target->GetSegment()));
    x->SetName(L"X");
  }
  // Only A and C are switched. B stays out, so a request that listed all top-level instances would
  // be seen.
  void SetAdaptive(bool adaptive) {
    for (std::size_t i : {0u, 2u}) assembly->GetTopLevelInstances()[i]->SetIndependentAdaptive(adaptive);
  }
  static KNxOccurrencePath Path(std::vector<NHeRef<KNxComponentInstance>> instances) {
    return KNxOccurrencePath(std::move(instances));
  }
  // Hides the base class's version: these tests look at the adaptivity and transform requests, in
  // the order they ran.
  std::vector<std::string> Requests() const {
    return JournalLines({"Execute GVxIndependentAdaptiveRequest", "Execute HJxTransformInstRequest"});
  }
  NHeRef<KNxComponentInstance> a, b, x;
};

// Adaptivity is first taken from the instances that have it, then given to those on the paths, and
// only then are the occurrences moved. The adaptivity request for the paths lists only those of a
// single instance: B/X, A and B give A,B there, while the transform request names all three.
TEST_F(PositionOverrides, RenewAdaptivityThenMoveTheOccurrences) {
  const std::string adaptiveOff = "Execute GVxIndependentAdaptiveRequest(paths=A,C, 0, 1, readonly-check=off)";
  struct Case {
    const char* title;
    bool adaptive;
    bool withPaths;
    std::vector<std::string> requests;
  };
  const Case cases[] = {
      {"nothing adaptive, no paths", false, false, {}},
      {"adaptive, no paths", true, false, {adaptiveOff}},
      {"nothing adaptive, paths", false, true,
       {"Execute GVxIndependentAdaptiveRequest(paths=A,B, 1, 1, readonly-check=off)",
        "Execute HJxTransformInstRequest(paths=B/X,A,B, 0, 0, assembly=none, context=-)"}},
      {"adaptive, paths", true, true,
       {adaptiveOff, "Execute GVxIndependentAdaptiveRequest(paths=A,B, 1, 1, readonly-check=off)",
        "Execute HJxTransformInstRequest(paths=B/X,A,B, 0, 0, assembly=none, context=-)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetAdaptive(c.adaptive);
    // Puts every instance back to the start, so that a move left over from an earlier case cannot
    // pass for one made now.
    for (const auto& i : {a, b, x}) i->SetTransform(HyGeMatrix3d());
    std::vector<KNxOccurrencePath> paths;
    std::vector<HyGeMatrix3d> transforms;
    if (c.withPaths) {
      // Paths and transforms belong together by index: B/X gets 1, A gets 2 and B gets 3. A
      // transform goes to the last instance of its path, so moving B/X changes X and not B.
      paths = {Path({b, x}), Path({a}), Path({b})};
      transforms = {Shift(1), Shift(2), Shift(3)};
    }
    standin::ClearJournal();
    QLxVrnUtils::RefreshPositionOverrides(target, paths, transforms);
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_DOUBLE_EQ(x->GetTransform()(0, 3), c.withPaths ? 1.0 : 0.0);
    EXPECT_DOUBLE_EQ(a->GetTransform()(0, 3), c.withPaths ? 2.0 : 0.0);
    EXPECT_DOUBLE_EQ(b->GetTransform()(0, 3), c.withPaths ? 3.0 : 0.0);
  }
  // Without a document nothing is moved: A keeps the 2 from the last case and does not take the 9.
  QLxVrnUtils::RefreshPositionOverrides(nullptr, {Path({a})}, {Shift(9)});
  EXPECT_DOUBLE_EQ(a->GetTransform()(0, 3), 2.0);
}

TEST_F(PositionOverrides, HostFailuresStopNothingButTheFailedRequest) {
  // With A and C adaptive and one path given, three requests are due: adaptivity off, adaptivity
  // on, and the transform.
  SetAdaptive(true);
  for (const char* failure : {"GVxIndependentAdaptiveRequest", "HJxTransformInstRequest"}) {
    SCOPED_TRACE(failure);
    // Without this, the 5 from the first round would still be there when the second round expects
    // the failed move to leave 0.
    a->SetTransform(HyGeMatrix3d());
    // Only the next request of that name fails. In the first round that is switching adaptivity
    // off, while switching it on, a request of the same name, still runs.
    standin::FailNext(failure);
    standin::ClearJournal();
    QLxVrnUtils::RefreshPositionOverrides(target, {Path({a})}, {Shift(5)});
    EXPECT_EQ(Requests().size(), 2u);  // the other two ran
    EXPECT_DOUBLE_EQ(a->GetTransform()(0, 3), std::string(failure) == "HJxTransformInstRequest" ? 0.0 : 5.0);
  }
}

}  // namespace
