/*
 * Runs the requests that place a component in an assembly and that move component instances. Each
 * case builds a request, executes it on the fixture's document and compares the result with the
 * state of the instances, so a refused request must also leave the assembly or the transforms as
 * they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kn/KNxAssembly.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/HJxPlaceCompRequest.h"
#include "platform/yk/HJxTransformInstRequest.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"

namespace {

// Writes a shift along x into row 0, column 3, the cell that the moving test reads back.
HyGeMatrix3d Shift(double x) {
  HyGeMatrix3d m;
  m(0, 3) = x;
  return m;
}

class PlacementRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    document = standin::NewAssemblyDoc(L"D:\\Asm\\Top.vha");
    // The assembly belongs to the document that requests are executed on, so the document is made
    // first.
    assembly = NHeRef<KNxAssembly>(standin::NewDocAssembly(document));
  }
  void TearDown() override { standin::Reset(); }
  HJxAssmDoc* document = nullptr;
  NHeRef<KNxAssembly> assembly;
};

TEST_F(PlacementRequests, PlacingNeedsAnAssemblyAndAComponent) {
  const NHeRef<KNxComponent> part(standin::NewPartDoc(L"D:\\Parts\\Bolt.vhp")->GetPart());
  struct Case {
    const char* title;
    NHeRef<KNxAssembly> assembly;
    NHeRef<KNxComponent> component;
    bool placed;
  };
  const Case cases[] = {
      {"both", assembly, part, true},
      {"no assembly", NHeRef<KNxAssembly>(), part, false},
      {"no component", assembly, NHeRef<KNxComponent>(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The assembly is shared by the cases and keeps what was placed, so the count is taken anew
    // each time: the first case goes from 0 to 1, and the refused ones must stay at 1.
    const std::size_t before = assembly->GetTopLevelInstances().size();
    SmartPtr<HJxPlaceCompRequest> request(
        new HJxPlaceCompRequest(c.assembly, c.component, Shift(2), L"Bolt:1", L"", false, ZOxGUID{}, 0, 0));
    EXPECT_EQ(request->Execute(document).IsSuccess(), c.placed);
    // A refused request must not offer an instance, so the reference has a target exactly when
    // placing succeeds.
    EXPECT_EQ(request->GetComponentInstance().HasTarget(), c.placed);
    EXPECT_EQ(assembly->GetTopLevelInstances().size(), before + (c.placed ? 1 : 0));
  }
  EXPECT_FALSE(assembly->GroundsNewInstances());
}

TEST_F(PlacementRequests, MovingTakesOneTransformPerPathOrNone) {
  auto* outer = standin::NewComponentInstanceWithoutFile(document->GetSegment());
  auto* inner = standin::NewComponentInstanceWithoutFile(document->GetSegment());
  // The order runs from the outside in, which makes inner the instance that the path stands for.
  const KNxOccurrencePath nested({NHeRef<KNxComponentInstance>(outer), NHeRef<KNxComponentInstance>(inner)});
  struct Case {
    const char* title;
    std::vector<KNxOccurrencePath> paths;
    std::vector<HyGeMatrix3d> transforms;
    bool moved;
  };
  // Transforms are matched to paths by position, so nested takes the 3. The empty path paired with
  // the 4 has no instance to move and does not make the request fail. With one path and two
  // transforms the whole request is refused.
  const Case cases[] = {
      {"one each, the path's own instance moves", {nested, KNxOccurrencePath()}, {Shift(3), Shift(4)}, true},
      {"counts differ", {nested}, {Shift(3), Shift(4)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Clears the 3 left by the first case; otherwise the refused case could not show that nothing
    // moved.
    inner->SetTransform(HyGeMatrix3d());
    SmartPtr<HJxTransformInstRequest> request(
        new HJxTransformInstRequest(c.paths, c.transforms, false, false, NHeRef<KNxAssembly>(), KNxOccurrencePath()));
    EXPECT_EQ(request->Execute(document).IsSuccess(), c.moved);
    EXPECT_DOUBLE_EQ(inner->GetTransform()(0, 3), c.moved ? 3.0 : 0.0);
    // Moving a nested instance must leave its parent alone, as a change there would shift
    // everything beneath it.
    EXPECT_DOUBLE_EQ(outer->GetTransform()(0, 3), 0.0);
  }
}

}  // namespace
