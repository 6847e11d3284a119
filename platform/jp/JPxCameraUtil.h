#pragma once
// The scene library's camera helpers. CameraFit fits the camera to the scene
// under the root node (JPxSceneRoot::FitCamera) for the graphics context;
// journaled "JPxCameraUtil::CameraFit <true|false>" with the fit's answer. A
// root node that is not a document's scene root fits nothing (false).
class JPxGraphicsContext;
class JPxSceneNode;
class WLxCamera;

namespace JPxCameraUtil {
bool CameraFit(JPxSceneNode* root, JPxGraphicsContext* context, WLxCamera& camera);
}
