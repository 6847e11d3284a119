// QLxVrnUtils: the home view of an imported document.
#include "document/QLxVrnUtils.h"

#include "platform/hyge/HyGeBox3d.h"
#include "platform/jp/JPxSceneClientContext.h"
#include "platform/jp/JPxSceneRoot.h"
#include "platform/jp/NQxViewOrientation.h"
#include "platform/jp/JPxGraphicsContext.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {
// Room left around the scene, as a share of its diagonal.
constexpr double kMarginShare = 0.025;
}  // namespace

// Keeps the direction and up vector of the stored floating camera and works out a new position,
// target and field size that frame the scene's bounds.
void QLxVrnUtils::SetViewOrientation(YKxSceneDoc* document) {
  if (!document) return;
  NQxViewOrientation orientation;
  document->GetViewOrientation(orientation);
  JPxSceneRoot* root = document->GetSceneRoot();

  JPxGraphicsContext context;
  JPxBoundsVisitor visitor(context);
  if (root) root->Accept(visitor);
  const HyGeBox3d& bounds = visitor.GetBounds();
  // A minimum above the maximum marks a box that holds nothing; the stored orientation is then
  // left untouched.
  if (bounds.minPoint().x > bounds.maxPoint().x) return;

  // A box of 200 by 100 by 200 has a diagonal of 300, so the margin is 7.5 on each side and the
  // grown box measures 215 by 115 by 215.
  const double margin = kMarginShare * (bounds.maxPoint() - bounds.minPoint()).length();
  const HyGeVector3d grow(margin, margin, margin);
  const HyGePoint3d minimum = HyGePoint3d::fromVector(bounds.minPoint().asVector() - grow);
  const HyGePoint3d maximum = bounds.maxPoint() + grow;
  const double distance = (maximum - minimum).length();
  const HyGePoint3d centre{(minimum.x + maximum.x) * 0.5, (minimum.y + maximum.y) * 0.5,
                           (minimum.z + maximum.z) * 0.5};

  const HyGeVector3d direction = orientation.GetFloatingCameraDirection().normal(HyGeContext::gTol);
  const HyGeVector3d up = orientation.GetFloatingCameraUpVector();
  // The direction runs from the centre towards the eye and has unit length, so distance is a true
  // length. The grown box reaches half its diagonal from the centre; a full diagonal puts the eye
  // outside it.
  const HyGePoint3d eye = centre + direction * distance;

  WLxCamera camera;
  camera.SetFieldSize(2.0, 2.0);
  camera.SetPosition(eye);
  camera.SetTarget(centre);
  camera.SetUpVector(up);
  // Measured along the camera's axes, the box gives the width and height it takes up when seen
  // from this direction.
  const HyGeBox3d inCamera = HyGeBox3d(minimum, maximum).transformBy(camera.GetWorldToCameraMatrix());

  orientation.PreferFloatingCamera(true);
  // GetHomeViewProps tests this mark before it considers the floating or fixed camera as the
  // user's choice.
  orientation.SetHomeViewSetByUser(true);
  orientation.SetFixedCamera(eye, centre, inCamera.widthX(), inCamera.heightY(), camera.GetUpVector(), 0.0);
  document->SetViewOrientation(orientation);
}

// Tries the sources in turn: the user's floating camera fitted to the scene, the default design
// view camera, the fixed camera. False can come with filled outputs: the fixed camera was then
// used because the design view gave none.
bool QLxVrnUtils::GetHomeViewProps(YKxSceneDoc* document, HyGeVector3d& up, HyGePoint3d& eye, HyGePoint3d& target,
                                   double& width, double& height, WLxCamera::EProjection& projection) {
  if (!document) return false;
  NQxViewOrientation orientation;
  document->GetViewOrientation(orientation);
  const WLxWorldCamera* current = JPxSceneClientContext::Get().GetDefaultGraphicsContext().GetCamera();
  // The projection is taken from the current graphics camera, or from a default one when there is
  // none, whichever source supplies the rest.
  WLxCamera camera = current ? WLxCamera(*current) : WLxCamera();
  projection = camera.GetProjectionType();

  bool askDesignView = !orientation.IsHomeViewSetByUser();
  if (orientation.IsHomeViewSetByUser()) {
    if (orientation.IsFloatingCameraPreferred() && orientation.IsFloatingCameraInitialized()) {
      up = orientation.GetFloatingCameraUpVector();
      camera.SetPosition(HyGePoint3d::fromVector(orientation.GetFloatingCameraDirection()));
      camera.SetUpVector(up);
      JPxSceneRoot* root = document->GetSceneRoot();
      if (root && root->FitCamera(camera)) {
        eye = camera.GetPosition();
        target = camera.GetTarget();
        camera.GetNominalFieldOfView(width, height);
        return true;
      }
      askDesignView = true;  // the fit failed: as for a home view the user never set
    }
  }
  // A home view set by the user with no floating camera to fit skips this and takes the fixed
  // camera, with true as the result.
  if (askDesignView && orientation.GetDefaultDesignViewCamera(eye, target, width, height, up)) return true;
  orientation.GetFixedCamera(eye, target, width, height, up);
  return !askDesignView;
}
