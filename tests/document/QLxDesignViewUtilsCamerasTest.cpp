#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "document/QLxDesignViewSaver.h"
#include "document/QLxDesignViewUtils.h"
#include "document/VrnDocumentFixture.h"
#include "platform/hv/HVxDVViewSectionModifier.h"
#include "platform/hv/HVxDesignViewDisplayCfgModifier.h"
#include "platform/hv/HVxDVOccColorModifier.h"
#include "platform/jp/JPxKJxClientContext.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxDesignViewManager.h"

namespace {

// Target and up vector are fixed and differ from those of the default camera, which looks at the
// origin with up along y, so the two cannot be confused.
WLxCamera CameraAt(const HyGePoint3d& eye, double width, double height) {
  WLxCamera camera;
  camera.SetPosition(eye);
  camera.SetTarget({1, 2, 3});
  camera.SetUpVector({0, 0, 1});
  camera.SetFieldSize(width, height);
  return camera;
}

void ExpectCamera(const WLxCamera& actual, const HyGePoint3d& eye, const HyGePoint3d& target, const HyGeVector3d& up) {
  EXPECT_EQ(actual.GetPosition(), eye);
  EXPECT_EQ(actual.GetTarget(), target);
  EXPECT_EQ(actual.GetUpVector(), up);
}

class Cameras : public VrnDocumentFixture {
 protected:
  // Also called directly by a test after standin::Reset, to get a new document and view for each
  // case.
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc();
    view = document->GetDesignViewManager()->GetActiveDesignView(false);
  }
  // Adds a camera modifier with its eye at (0, 0, 5), made in the view's own segment. The pointer
  // is returned so that a test can see what was asked of the modifier.
  HVxDesignViewDisplayCfgModifier* StoreCamera(double width, double height) {
    auto* modifier = view->GetSegment()->Create<HVxDesignViewDisplayCfgModifier>(
        HyGePoint3d(0, 0, 5), HyGePoint3d(0, 0, 0), width, height, 0.5, 0.25, 0.125, HyGeVector3d(0, 1, 0));
    view->AddModifier(modifier);
    return modifier;
  }

  KYxPartDoc* document = nullptr;
  NHeRef<YKxDesignView> view;
};

// Fitting takes three things together: both extents are zero, the document has a graphics context,
// and the scene is not empty. When one is missing the stored values come back unchanged, and the
// call still answers true.
TEST_F(Cameras, GetDesignViewCameraFitsAStoredCameraWithoutExtents) {
  struct Case {
    const char* name;
    double width, height;
    bool documentView;  // the document has a graphics context
    bool scene;
    bool fitted;
  };
  const Case cases[] = {
      {"stored extents are kept", 5, 4, true, true, false},
      {"one extent 0 is kept", 0, 4, true, true, false},
      {"zero extents fitted to the scene", 0, 0, true, true, true},
      {"zero extents, document never shown", 0, 0, false, true, false},
      {"zero extents, empty scene", 0, 0, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    // After the reset the document and view fields have to be filled again before a camera can be
    // stored.
    SetUp();
    HVxDesignViewDisplayCfgModifier* stored = StoreCamera(c.width, c.height);
    // The null means a context without a camera, which is enough for fitting.
    if (c.documentView) standin::SetDocumentGraphicsCamera(document, nullptr);
    // The box is 8 by 6 and flat, so its diagonal is the square root of 64 + 36, which is 10, and
    // its centre is (4, 3, 0). These are the width and target expected of a fitted camera.
    if (c.scene) standin::AddSceneBox(document, HyGeBox3d({0, 0, 0}, {8, 6, 0}));
    standin::ClearJournal();

    // Starts with extents that no case expects, so a camera left unwritten would fail.
    WLxWorldCamera camera(9, 9);
    EXPECT_TRUE(QLxDesignViewUtils::GetDesignViewCamera(view, camera));
    EXPECT_EQ(stored->GetDocumentCalls(), 1);
    EXPECT_EQ(stored->GetDocument(), document);
    double width = 0, height = 0;
    camera.GetExtents(width, height);
    if (c.fitted) {
      EXPECT_EQ(width, 10.0);
      EXPECT_EQ(camera.GetTarget(), HyGePoint3d(4, 3, 0));
    } else {
      EXPECT_EQ(width, c.width);
      EXPECT_EQ(height, c.height);
      EXPECT_EQ(camera.GetPosition(), HyGePoint3d(0, 0, 5));
    }
    EXPECT_EQ(JournalHasLine("JPxCameraUtil::CameraFit true"), c.fitted);
  }
}

TEST_F(Cameras, GetDesignViewCameraWithoutAStoredCameraIsFalse) {
  WLxWorldCamera camera(9, 9);
  // The view has a modifier, but of another kind, and that must not be taken for a camera.
  view->AddModifier(view->GetSegment()->Create<HVxDVOccColorModifier>(KNxPassiveOccPath()));
  EXPECT_FALSE(QLxDesignViewUtils::GetDesignViewCamera(view, camera));
  EXPECT_FALSE(QLxDesignViewUtils::GetDesignViewCamera(NHeRef<YKxDesignView>(), camera));
  double width = 0, height = 0;
  camera.GetExtents(width, height);
  EXPECT_EQ(width, 9.0) << "untouched";
}

TEST_F(Cameras, GetDocumentCameraOfAShownDocumentElseTheDefault) {
  const WLxCamera shown = CameraAt({7, 7, 7}, 3, 2);
  struct Case {
    const char* name;
    bool displayed;
    bool context;
    bool camera;
    bool expectShown;
  };
  // The document's own camera is used only when the document was displayed and has a context with
  // a camera; each of the other rows takes something away.
  const Case cases[] = {
      {"shown with a camera", true, true, true, true},
      {"never displayed", false, true, true, false},
      {"displayed without a view", true, false, false, false},
      {"displayed, view without a camera", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    KYxPartDoc* doc = standin::NewPartDoc();
    standin::SetHasBeenDisplayed(doc, c.displayed);
    if (c.context) standin::SetDocumentGraphicsCamera(doc, c.camera ? &shown : nullptr);
    WLxWorldCamera camera(2, 2);
    // Falling back to the default camera still counts as success; a null document, tested below,
    // answers false.
    EXPECT_TRUE(QLxDesignViewUtils::GetDocumentCamera(doc, camera));
    if (c.expectShown) ExpectCamera(camera, {7, 7, 7}, {1, 2, 3}, {0, 0, 1});
    else ExpectCamera(camera, {10, 10, 10}, {0, 0, 0}, {0, 1, 0});
  }
  WLxWorldCamera camera(2, 2);
  EXPECT_FALSE(QLxDesignViewUtils::GetDocumentCamera(nullptr, camera));
}

TEST_F(Cameras, SettingTheCameraReplacesItSettingASectionAdds) {
  // Added first, so that replacing the camera can be seen to leave it in place at the front.
  auto* other = view->GetSegment()->Create<HVxDVOccColorModifier>(KNxPassiveOccPath());
  view->AddModifier(other);
  QLxDesignViewUtils::SetDesignViewCamera(view, {1, 1, 1}, {0, 0, 0}, 4, 3, 0.1, 0.2, 0.3, {0, 1, 0});
  QLxDesignViewUtils::SetDesignViewCamera(view, {2, 2, 2}, {0, 0, 1}, 6, 5, 0.4, 0.5, 0.6, {0, 0, 1});
  std::vector<HVxDesignViewDisplayCfgModifier*> cameras;
  // Converting to a reference of the wanted class leaves it without a target when the modifier is
  // of another class, which makes this a filter by type.
  for (const auto& m : view->GetModifiers())
    if (NHeRef<HVxDesignViewDisplayCfgModifier> c(m); c.HasTarget()) cameras.push_back(c.GetTarget());
  ASSERT_EQ(cameras.size(), 1u);
  // The values are those of the second call, so the first camera was replaced and not merely
  // followed by another.
  EXPECT_EQ(cameras[0]->GetValues(), (std::array<double, 5>{6, 5, 0.4, 0.5, 0.6}));
  EXPECT_EQ(view->GetModifiers().front(), NHeRef<YKxDesignViewModifier>(other)) << "other modifiers stay";
  WLxWorldCamera camera(1, 1);
  ASSERT_TRUE(QLxDesignViewUtils::GetDesignViewCamera(view, camera));
  ExpectCamera(camera, {2, 2, 2}, {0, 0, 1}, {0, 0, 1});

  HyGePlane plane1, plane2;
  JPxSceneSlicingAttr::ESlicingMode mode = JPxSceneSlicingAttr::kNoSlicing;
  EXPECT_FALSE(QLxDesignViewUtils::GetDesignViewSectionCamera(view, plane1, plane2, mode)) << "no section yet";
  const HyGePlane a({0, 0, 1}, {0, 0, 1}), b({0, 0, -1}, {0, 0, -1}), c({1, 0, 0}, {1, 0, 0});
  QLxDesignViewUtils::SetDesignViewSectionCamera(view, a, b, JPxSceneSlicingAttr::kDoubleSlice);
  // The second section is added beside the first, and reading back below still gives planes a and
  // b with a double slice: the first one stored wins.
  QLxDesignViewUtils::SetDesignViewSectionCamera(view, c, c, JPxSceneSlicingAttr::kSingleSlice);
  std::vector<HVxDVViewSectionModifier*> sections;
  for (const auto& m : view->GetModifiers())
    if (NHeRef<HVxDVViewSectionModifier> s(m); s.HasTarget()) sections.push_back(s.GetTarget());
  ASSERT_EQ(sections.size(), 2u);
  for (HVxDVViewSectionModifier* section : sections) {
    EXPECT_EQ(section->GetMaterial(), WLxMaterial(WLxColor(0.4f, 0.4f, 0.4f, 0.25f)));
    EXPECT_EQ(section->GetValue(), 0);
  }
  ASSERT_TRUE(QLxDesignViewUtils::GetDesignViewSectionCamera(view, plane1, plane2, mode));
  EXPECT_EQ(plane1, a);
  EXPECT_EQ(plane2, b);
  EXPECT_EQ(mode, JPxSceneSlicingAttr::kDoubleSlice);
  EXPECT_FALSE(QLxDesignViewUtils::GetDesignViewSectionCamera(NHeRef<YKxDesignView>(), plane1, plane2, mode));
}

// What the current camera is: none (no view, or a view without a camera) or
// one with the eye.
using CurrentCamera = std::optional<HyGePoint3d>;

// No eye means a current context that has no camera, not the absence of a context.
void SetCurrentCamera(const CurrentCamera& eye) {
  if (!eye) {
    standin::SetCurrentGraphicsContext(true, nullptr);
    return;
  }
  const WLxCamera camera = CameraAt(*eye, 3, 3);
  standin::SetCurrentGraphicsContext(true, &camera);
}

// Gives nothing both when there is no client context and when its view has no camera, matching
// what SetCurrentCamera can set up.
CurrentCamera ReadCurrentCamera() {
  JPxKJxClientContext* client = JPxKJxClientContext::Get();
  const WLxWorldCamera* camera = client ? client->GetGraphicsContext()->GetCamera() : nullptr;
  return camera ? CurrentCamera(camera->GetPosition()) : std::nullopt;
}

using Saver = VrnDocumentFixture;

TEST_F(Saver, RestoresTheActiveViewWhenChangedAndTheCameraOnlyWhenOneWasNoted) {
  const HyGePoint3d before(1, 1, 1), during(2, 2, 2);
  enum class ViewDuring { Same, Other, None };
  struct Case {
    const char* name;
    bool activeAtStart;
    ViewDuring viewDuring;
    CurrentCamera cameraAtStart;
    CurrentCamera cameraDuring;
    // Whether the saver's destructor should send an activation request: it does so only when a
    // view was active at the start and a different one, or none, is active at the end.
    bool activates;
    CurrentCamera cameraAfter;
  };
  // In the fifth row no camera was noted, so the one set meanwhile stays. In the last row one was
  // noted but there is no camera left to write it to, so the result is still none.
  const Case cases[] = {
      {"nothing changed", true, ViewDuring::Same, before, before, false, before},
      {"view and camera changed", true, ViewDuring::Other, before, during, true, before},
      {"the view left with none active", true, ViewDuring::None, before, during, true, before},
      {"no view active at the start: the camera only", false, ViewDuring::Other, before, during, false, before},
      {"no camera at the start: the camera is left alone", true, ViewDuring::Same, std::nullopt, during, false,
       during},
      {"the camera gone by the end", true, ViewDuring::Same, before, std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    KYxPartDoc* document = standin::NewPartDoc();
    YKxDesignViewManager* views = document->GetDesignViewManager();
    ASSERT_TRUE(views->AddDesignView(L"Other"));
    if (!c.activeAtStart) standin::ClearActiveDesignView(document);
    SetCurrentCamera(c.cameraAtStart);
    const std::wstring startName = views->GetActiveDesignViewName();
    // Clears what the setup wrote, so that the requests counted after the block are those made
    // during it.
    standin::ClearJournal();
    {
      QLxDesignViewSaver saver(document);
      EXPECT_EQ(saver.ActiveDesignView(), views->GetActiveDesignView(false));
      // With no current camera the saver holds a default one, whose eye is (0, 0, 1).
      EXPECT_EQ(saver.ActiveCamera().GetPosition(), c.cameraAtStart.value_or(HyGePoint3d(0, 0, 1)));
      // Switches directly through the manager and is not counted as a request; the fourth row does
      // this and expects none.
      if (c.viewDuring == ViewDuring::Other) views->ActivateDesignView(L"Other");
      if (c.viewDuring == ViewDuring::None) standin::ClearActiveDesignView(document);
      SetCurrentCamera(c.cameraDuring);
    }
    EXPECT_EQ(JournalLines({"Execute HVxActivateDesignViewRequest"}).size(), c.activates ? 1u : 0u);
    if (c.activeAtStart) {
      EXPECT_EQ(views->GetActiveDesignViewName(), startName);
    }
    EXPECT_EQ(ReadCurrentCamera(), c.cameraAfter);
  }
}

TEST_F(Saver, ASaverWithoutACurrentViewOrDocumentRestoresNothing) {
  {
    // With no document and no camera to note, the saver keeps a default camera 2 wide and an empty
    // view reference.
    QLxDesignViewSaver saver(nullptr);
    double width = 0, height = 0;
    saver.ActiveCamera().GetExtents(width, height);
    EXPECT_EQ(width, 2.0);
    EXPECT_FALSE(saver.ActiveDesignView().HasTarget());
    // Set while the saver lives; it must survive the destructor, because no camera was noted at
    // the start.
    SetCurrentCamera(HyGePoint3d(5, 5, 5));
  }
  EXPECT_EQ(ReadCurrentCamera(), CurrentCamera(HyGePoint3d(5, 5, 5)));
  EXPECT_TRUE(JournalLines({"Execute"}).empty());
}

TEST_F(Saver, EachCopyRestoresWhenItGoes) {
  KYxPartDoc* document = standin::NewPartDoc();
  YKxDesignViewManager* views = document->GetDesignViewManager();
  ASSERT_TRUE(views->AddDesignView(L"Other"));
  {
    QLxDesignViewSaver saver(document);
    {
      // The copy carries the noted view with it and restores on its own when the inner block ends,
      // before the original does.
      QLxDesignViewSaver copy(saver);
      views->ActivateDesignView(L"Other");
    }
    EXPECT_TRUE(views->IsMasterActive()) << "the copy restored";
    // Switches away again so that the original has something to restore too, which makes two
    // requests in total.
    views->ActivateDesignView(L"Other");
  }
  EXPECT_TRUE(views->IsMasterActive());
  EXPECT_EQ(JournalLines({"Execute HVxActivateDesignViewRequest"}).size(), 2u);
}

}  // namespace
