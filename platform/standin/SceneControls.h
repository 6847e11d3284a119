#pragma once
// Test controls of the scene and graphics stand-ins: the camera of the default
// graphics context, scene nodes of stored objects and what an auto-stitch makes.
// A document's scene is built directly: doc->GetSceneRoot()->AddWorldBox(box),
// and its home view with doc->SetViewOrientation(orientation).
#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/WLxCamera.h"

namespace standin {

// The camera of the scene client context's default graphics context (a default
// WLxCamera, orthographic, until set).
void SetDefaultCamera(const WLxCamera& camera);
// A scene node for the object (made in its segment) under the tag type.
JPxSceneNode* AddSceneNode(NHeIDed* object, int tagType, LONG nodeId);
// How many stitched bodies each OWxAutoStitchRequest adds to its collector's
// browser children (0 until set).
void SetAutoStitchBodies(int bodies);

}  // namespace standin
