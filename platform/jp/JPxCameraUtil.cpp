/*
 * Passes the camera to the scene root's own fit and journals the outcome either way.
 */
#include "platform/jp/JPxCameraUtil.h"

#include <string>

#include "platform/jp/JPxSceneRoot.h"
#include "platform/standin/Controls.h"

bool JPxCameraUtil::CameraFit(JPxSceneNode* root, JPxGraphicsContext* /*context*/, WLxCamera& camera) {
  // A null root also casts to null, so it journals false.
  auto* sceneRoot = dynamic_cast<JPxSceneRoot*>(root);
  const bool fitted = sceneRoot && sceneRoot->FitCamera(camera);
  standin::detail::Record(std::string("JPxCameraUtil::CameraFit ") + (fitted ? "true" : "false"));
  return fitted;
}
