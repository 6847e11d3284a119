#pragma once
// The scene library's map from a stored object and a tag type to the scene
// node that displays it. One per process; the test controls fill it
// (standin::AddSceneNode).
#include "platform/nhe/NHeFlatMap.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class JPxSceneNode;

// The tag type of a 3D sketch's node.
inline constexpr int kJPxSketch3dTag = 3;

class JPxSceneTagMap {
 public:
  static JPxSceneTagMap& Get();
  // The node of the object for the tag type; null when none (or its object is gone).
  JPxSceneNode* Lookup(const NHeRef<NHeIDed>& object, int tagType) const;
  void Add(const NHeRef<NHeIDed>& object, int tagType, JPxSceneNode* node);
  void Clear() { m_nodes.Clear(); }
  // The host's name for the lookup: the node of the object for the node (tag) type.
  JPxSceneNode* GetScene(const NHeRef<NHeIDed>& object, int nodeType) const { return Lookup(object, nodeType); }

 private:
  JPxSceneTagMap() = default;
  NHePagedMap<NHeRef<JPxSceneNode>> m_nodes;  // by the object's serial, salted by the tag type
};
