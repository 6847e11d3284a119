#pragma once
// A client feature made in a part or assembly document: a browser entry owning
// custom graphics. The constructor creates the feature (in an assembly a client
// object) under the document's active component, shows it in the browser under
// the given name and builds its scene node with a custom-graphics node. AddNode
// then adds a graphics group and answers its index (from 0; -1 when nothing
// could be made); AddCurves and AddMesh draw into the group of an index, and do
// nothing for an index AddNode did not answer. A null document, or one without
// an active component, makes no feature (AddNode answers -1).
//
// Everything made lives in the document's object store and belongs to it: this
// object only refers to it, and copies copy the references.
#include <cstdint>
#include <string>
#include <vector>

#include "document/QLxClientGraphicProperties.h"
#include "platform/hyge/HyGeCurve3d.h"
#include "platform/jp/JPxCustomGraphicsNode.h"
#include "platform/jp/JPxDisplayList.h"
#include "platform/kn/KNxClientFeature.h"
#include "platform/nhe/NHeAllocator.h"
#include "platform/nhe/NHeRef.h"
#include "platform/wl/WLxPoint3f.h"
#include "platform/yk/HVxSceneDoc.h"

class QLxClientFeature {
 public:
  template <class T>
  using List = std::vector<T, NHeAllocator<T>>;

  QLxClientFeature(HVxSceneDoc* document, const std::wstring& name);

  std::int32_t AddNode(const QLxClientGraphicProperties& properties);
  void AddCurves(std::int32_t index, const std::vector<HyGeCurve3d*>& curves,
                 const QLxClientGraphicProperties& properties);
  void AddMesh(std::int32_t index, const List<WLxPoint3f>& vertices, const List<std::uint32_t>& vertexIndices,
               const List<WLxVector3f>& normals, const List<std::uint32_t>& normalIndices,
               const QLxClientGraphicProperties& properties);

  NHeRef<KNxClientFeature> GetNode() const { return m_feature; }
  static int GetAnnotationID() { return KNxClientFeature::GetAnnotationID(); }

 private:
  // The list of a node index AddNode answered; null for any other index or a
  // list that is gone.
  JPxDisplayList* displayListAt(std::int32_t index) const;
  // The line style and curve colour the properties give, set on the item.
  static void setItemProperties(const QLxClientGraphicProperties& properties, JPxDisplayListItem* item);

  HVxSceneDoc* m_document;
  NHeRef<KNxClientFeature> m_feature;
  NHeRef<JPxCustomGraphicsNode> m_graphicsNode;
  std::vector<NHeRef<JPxDisplayList>> m_displayLists;
};
