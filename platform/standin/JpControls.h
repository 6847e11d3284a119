#pragma once
// Test controls of the scene graph (platform/jp): a document's scene, scene
// nodes of stored objects and the camera of the default graphics context.
//   standin::AddSceneBox(doc, HyGeBox3d({0, 0, 0}, {2, 6, 0}));  // a displayed object
//   JPxSceneNode* node = standin::AddSceneNode(sketch, kJPxSketch3dTag, 31);
// A document's home view is its own (YKxSceneDoc::SetViewOrientation). The
// scene goes with its document (standin::Reset closes every document); the
// camera, the tag map and the current view go at Reset.
#include "platform/hyge/HyGeBox3d.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/WLxCamera.h"

class HJxAssmDoc;
class HVxClientFeatureNode;
class HVxComponentNode;
class KYxPartDoc;
class YKxSceneDoc;

namespace standin {

// Adds the world box of one displayed object to the document's scene.
void AddSceneBox(YKxSceneDoc* document, const HyGeBox3d& box);
// The camera of the scene client context's default graphics context (a default
// WLxCamera, orthographic, until set).
void SetDefaultCamera(const WLxCamera& camera);
// A scene node for the object (made in its segment) under the tag type.
JPxSceneNode* AddSceneNode(NHeIDed* object, int tagType, LONG nodeId);
// The host's current view (JPxKJxClientContext::Get): none (present false),
// or one whose graphics context has the camera (null: no camera). None at Reset.
void SetCurrentGraphicsContext(bool present, const WLxCamera* camera);

// The scene node HVxClientFeatureNode::BuildSceneNode built last; null when
// none was built since Reset or it is gone with its document.
HVxClientFeatureNode* LastClientFeatureNode();

// The component scene nodes of a document, made in its segment: the part
// document's active part node (showing its part) and the assembly's scene node
// (showing its design-data component); each replaces an earlier one. Null for
// a null document.
HVxComponentNode* NewActivePartNode(KYxPartDoc* document);
HVxComponentNode* NewAssemblyScene(HJxAssmDoc* document);

}  // namespace standin

class JPxGroupNode;
class KYxPartDoc;
class HJxAssmDoc;

namespace standin {

// The top scene node of a part (its active part node) or of an assembly
// (null: none, as after Reset of a new document).
void SetActivePartNode(KYxPartDoc* document, JPxGroupNode* node);
void SetAssemblyScene(HJxAssmDoc* document, JPxGroupNode* node);

}  // namespace standin
