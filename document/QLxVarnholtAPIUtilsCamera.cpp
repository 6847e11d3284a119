// The front camera of a document and making it the first view's home view.
#include "document/QLxVarnholtAPIUtils.h"
#include "platform/jp/NQxViewOrientation.h"
#include "platform/yk/YKxSceneDoc.h"

namespace QLxVarnholtAPIUtils {

// Only the target and the eye's distance from it are kept; the current viewing direction is
// dropped. With target (10, 0, 5) and an eye 50 away, the new eye is (10, -50, 5) and up is +Z.
// The outputs are left untouched when there is no document.
bool GetCameraFront(YKxSceneDoc* document, HyGePoint3d& target, HyGePoint3d& eye, HyGeVector3d& up) {
  if (!document) return false;
  NQxViewOrientation orientation;
  document->GetViewOrientation(orientation);
  const NQxFixedCamera& camera = orientation.GetFixedCamera();
  const double distance = camera.target.distanceTo(camera.eye);
  target = camera.target;
  eye = target + HyGeVector3d(0.0, -1.0, 0.0).normal(HyGeContext::gTol) * distance;
  up = HyGeVector3d(0.0, 0.0, 1.0);
  return true;
}

// Stops at the first call that fails, so on false the camera may hold some of the new values
// without having been applied.
bool PointCamera(const CameraPtr& camera, const PointPtr& eye, const PointPtr& target, const UnitVectorPtr& up) {
  if (!camera) return false;
  return SUCCEEDED(camera->put_Eye(eye)) && SUCCEEDED(camera->put_Target(target)) &&
         SUCCEEDED(camera->put_UpVector(up)) && SUCCEEDED(camera->Apply());
}

bool SetViewFrontAndHome(YKxSceneDoc* document) {
  HyGePoint3d target, eye;
  HyGeVector3d up;
  if (!GetCameraFront(document, target, eye, up)) return false;
  DocumentPtr api = GetApiDoc(document);
  TransientGeometryPtr geometry = GetTransientGeometry(api);
  PointPtr targetPoint, eyePoint;
  UnitVectorPtr upVector;
  // All geometry is made before the view is touched, so a failure up to here leaves the view as it
  // was.
  if (!CreatePoint(targetPoint, target, geometry) || !CreatePoint(eyePoint, eye, geometry) ||
      !CreateUnitVector(upVector, up, geometry))
    return false;
  ViewPtr view = GetFirstView(api);
  if (!view || FAILED(view->Activate())) return false;
  CameraPtr camera;
  if (FAILED(view->get_Camera(&camera)) || !camera) return false;
  if (!PointCamera(camera, eyePoint, targetPoint, upVector)) return false;
  // The order matters: the view is stored as home only after every earlier step succeeded, so a
  // failure here can leave the camera moved but does not replace the home view.
  return SUCCEEDED(view->Update()) && SUCCEEDED(camera->put_ViewOrientationType(kFrontViewOrientation)) &&
         SUCCEEDED(camera->ApplyWithoutTransition()) && SUCCEEDED(camera->Apply()) &&
         SUCCEEDED(view->SetCurrentAsHome(VARIANT_TRUE));
}

}  // namespace QLxVarnholtAPIUtils
