/*
 * Checks the two home-view functions of QLxVrnUtils against a two-box scene whose fitted cameras
 * can be worked out by hand. The tests that compute a camera store an NQxViewOrientation in a
 * document, call the function and compare camera values. SetViewOrientation writes its answer back
 * into the document as a fixed camera, so it is read out again; GetHomeViewProps answers through
 * output arguments. Further tests cover an empty scene and a missing document.
 */
#include <gtest/gtest.h>

#include "document/VrnDocumentFixture.h"
#include "platform/jp/NQxViewOrientation.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

// The scene: two boxes whose union is (0,0,0)-(8,6,0), diagonal 10.
void AddScene(YKxSceneDoc* document) {
  // Both boxes are flat in z, so the union's diagonal is sqrt(8^2 + 6^2 + 0^2) = 10. The first box
  // supplies the y extent of 6 and the second the x extent of 8, so a fit to one of them alone
  // gives other numbers.
  standin::AddSceneBox(document, HyGeBox3d({0, 0, 0}, {2, 6, 0}));
  standin::AddSceneBox(document, HyGeBox3d({6, 0, 0}, {8, 1, 0}));
}

void ExpectNear(const HyGePoint3d& actual, const HyGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

using HomeView = VrnDocumentFixture;

// Margin 0.025 * 10 = 0.25 on every side: the enlarged bounds run from
// (-0.25,-0.25,-0.25) to (8.25,6.25,0.25), extents 8.5, 6.5 and 0.5; the eye
// stands sqrt(8.5^2 + 6.5^2 + 0.5^2) = sqrt(114.75) = 10.712142642814275 from
// the centre (4,3,0).
TEST_F(HomeView, SetViewOrientationLooksAtTheWholeSceneAlongTheFloatingDirection) {
  const double distance = 10.712142642814275;
  struct Case {
    const char* name;
    // The directions have lengths 2 and 3, yet the eye stands at the same distance from the centre
    // in both cases: the length of the direction must not scale the result.
    HyGeVector3d direction, up;
    HyGePoint3d eye;
    double width, height;  // camera x and y extents of the enlarged bounds
  };
  const Case cases[] = {
      // Camera x = up x z = (1,0,0), y = (0,1,0): the world x and y extents.
      {"looking down z", {0, 0, 2}, {0, 1, 0}, {4, 3, distance}, 8.5, 6.5},
      // z = (1,0,0), up (0,0,1): camera x = (0,1,0), y = (0,0,1).
      {"looking along x", {3, 0, 0}, {0, 0, 1}, {4 + distance, 3, 0}, 6.5, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* document = standin::NewPartDoc();
    AddScene(document);
    NQxViewOrientation start;
    start.SetFloatingCamera(c.direction, c.up);
    document->SetViewOrientation(start);

    QLxVrnUtils::SetViewOrientation(document);
    NQxViewOrientation after;
    document->GetViewOrientation(after);
    EXPECT_TRUE(after.IsFloatingCameraPreferred());
    EXPECT_TRUE(after.IsHomeViewSetByUser());
    const NQxFixedCamera& fixed = after.GetFixedCamera();
    ExpectNear(fixed.eye, c.eye);
    ExpectNear(fixed.target, {4, 3, 0});
    EXPECT_NEAR(fixed.width, c.width, 1e-9);
    EXPECT_NEAR(fixed.height, c.height, 1e-9);
    EXPECT_EQ(fixed.up, c.up);
    EXPECT_EQ(fixed.extra, 0.0);
  }
}

TEST_F(HomeView, SetViewOrientationLeavesAnEmptySceneAlone) {
  KYxPartDoc* document = standin::NewPartDoc();
  QLxVrnUtils::SetViewOrientation(document);
  NQxViewOrientation after;
  document->GetViewOrientation(after);
  EXPECT_FALSE(after.IsHomeViewSetByUser());
  EXPECT_FALSE(after.IsFloatingCameraPreferred());
  // Emptied here so that the comparison below covers the null call and not the document work
  // above.
  standin::ClearJournal();
  QLxVrnUtils::SetViewOrientation(nullptr);
  EXPECT_EQ(standin::Journal(), std::vector<std::string>{}) << "no document: nothing asked of the host";
}

TEST_F(HomeView, HomeViewPropsComeFromTheFittedFloatingCameraTheDesignViewOrTheFixedCamera) {
  const NQxFixedCamera designView{{1, 2, 3}, {0, 0, 0}, 4, 5, {0, 0, 1}, 0};
  const NQxFixedCamera fixed{{7, 7, 7}, {1, 1, 1}, 2, 3, {0, 1, 0}, 0};
  // Fitted to the scene (centre (4,3,0), diagonal 10) along the floating
  // direction (0,0,5) from the default target at the origin.
  const NQxFixedCamera fitted{{4, 3, 10}, {4, 3, 0}, 10, 10, {1, 0, 0}, 0};
  // A true result does not mean that the floating camera was used. With a home view set by the
  // user, a floating camera that is not preferred or not initialised gives the fixed camera and
  // true, even with a design view present. When the fit fails or the user set nothing, the design
  // view is next and also gives true; the fixed camera reached after that gives false.
  struct Case {
    const char* name;
    bool byUser, preferFloating, floatingInitialized, scene, hasDesignView;
    bool result;
    const NQxFixedCamera* expected;
  };
  const Case cases[] = {
      {"set by the user: the floating camera fitted", true, true, true, true, true, true, &fitted},
      {"the fit fails: the design view", true, true, true, false, true, true, &designView},
      {"the fit fails, no design view: the fixed camera", true, true, true, false, false, false, &fixed},
      {"not set by the user: the design view", false, true, true, true, true, true, &designView},
      {"not set by the user, no design view: the fixed camera", false, false, false, true, false, false, &fixed},
      {"floating camera not preferred: the fixed camera", true, false, true, true, true, true, &fixed},
      {"floating camera not initialised: the fixed camera", true, true, false, true, true, true, &fixed},
  };
  // The projection comes from the default camera. It is perspective here while the output variable
  // below starts as orthographic, so a function that never wrote it would be caught.
  WLxCamera perspective;
  perspective.SetProjectionType(WLxCamera::kPerspective);
  standin::SetDefaultCamera(perspective);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* document = standin::NewPartDoc();
    // Without boxes there is nothing to fit, which is how the two failing-fit cases are made.
    if (c.scene) AddScene(document);
    NQxViewOrientation orientation;
    orientation.SetHomeViewSetByUser(c.byUser);
    orientation.PreferFloatingCamera(c.preferFloating);
    if (c.floatingInitialized) orientation.SetFloatingCamera({0, 0, 5}, {1, 0, 0});
    orientation.SetFixedCamera(fixed.eye, fixed.target, fixed.width, fixed.height, fixed.up, 0.0);
    if (c.hasDesignView) orientation.SetDefaultDesignViewCamera(designView);
    document->SetViewOrientation(orientation);

    HyGeVector3d up;
    HyGePoint3d eye, target;
    double width = -1, height = -1;
    auto projection = WLxCamera::kOrthographic;
    EXPECT_EQ(QLxVrnUtils::GetHomeViewProps(document, up, eye, target, width, height, projection), c.result);
    ExpectNear(eye, c.expected->eye);
    ExpectNear(target, c.expected->target);
    EXPECT_NEAR(width, c.expected->width, 1e-9);
    EXPECT_NEAR(height, c.expected->height, 1e-9);
    EXPECT_EQ(up, c.expected->up);
    EXPECT_EQ(projection, WLxCamera::kPerspective) << "the default camera's projection in every case";
  }
}

TEST_F(HomeView, HomeViewPropsOfNoDocumentLeaveTheOutputsAlone) {
  // Nines rather than zeros, so that a function clearing its outputs before it tests the document
  // would be noticed.
  HyGeVector3d up{9, 9, 9};
  HyGePoint3d eye{9, 9, 9}, target{9, 9, 9};
  double width = 9, height = 9;
  auto projection = WLxCamera::kPerspective;
  EXPECT_FALSE(QLxVrnUtils::GetHomeViewProps(nullptr, up, eye, target, width, height, projection));
  EXPECT_EQ(eye, HyGePoint3d(9, 9, 9));
  EXPECT_EQ(width, 9.0);
  EXPECT_EQ(projection, WLxCamera::kPerspective);
}

}  // namespace
