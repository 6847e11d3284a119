#pragma once
// QLxMeshesUtils: imported meshes in a part document. Mesh features are made
// and edited from a QLxVarnholtMeshInfo through the host's mesh-feature
// requests, in mesh folders (mesh groups) made or found here; the colours of
// imported meshes get rendering styles named "r,g,b" after their red, green
// and blue values (0 to 255), found again by their material.
// Every failure is answered by the result (an empty reference, false, -1, or
// the feature passed in); nothing is thrown. The document is changed only by
// the requests; the caller owns the info and the name map.
#include <map>
#include <string>
#include <vector>

#include "document/DocDefaultStyleInfo.h"
#include "document/QLxVarnholtMeshInfo.h"
#include "platform/jp/JPxDisplayListIndexedMesh.h"
#include "platform/jp/JPxMeshGroupNode.h"
#include "platform/kn/KNxMeshFeature.h"
#include "platform/kn/KNxMeshFolder.h"
#include "platform/mfc/CString.h"
#include "platform/nhe/NHeRef.h"
#include "platform/wl/WLxMaterial.h"
#include "platform/yk/YKxRenderingStyle.h"

class KYxPartDoc;
class YKxSceneDoc;
class YKxStylesCollection;

namespace QLxMeshesUtils {

using IndexedMeshes = std::vector<NHeRef<JPxDisplayListIndexedMesh>>;
// Browser names in use, as QLxVrnUtils::NameMap keeps them.
using UsedNames = std::map<CString, int>;

// A mesh feature of the info's mesh in the folder, named after the info (a
// unique name through `usedNames`); `meshes` becomes its indexed meshes. Empty,
// with `meshes` untouched, when the document, its part, the folder, the group
// node or the info is missing or the request fails. The info's normals are
// normalised in place first when `normalizeNormals` is set.
NHeRef<KNxMeshFeature> CreateMeshFeature(YKxSceneDoc* document, NHeRef<KNxMeshFolder> folder,
                                         NHeRef<JPxMeshGroupNode> groupNode, IndexedMeshes& meshes,
                                         UsedNames& usedNames, QLxVarnholtMeshInfo* info, bool normalizeNormals,
                                         bool ignoreEdges);
// Gives `feature` the info's mesh (not renamed). Empty for an empty feature;
// `feature` itself when the document, its part or the info is missing or the
// request fails (then `meshes` is untouched).
NHeRef<KNxMeshFeature> EditMeshFeature(YKxSceneDoc* document, NHeRef<KNxMeshFolder> folder,
                                       NHeRef<KNxMeshFeature> feature, NHeRef<JPxMeshGroupNode> groupNode,
                                       IndexedMeshes& meshes, UsedNames& usedNames, QLxVarnholtMeshInfo* info,
                                       bool normalizeNormals, bool ignoreEdges);
// A new mesh folder of the name (renamed unique through `usedNames` when it
// shows in the browser) and its scene node. True when both were made; false
// without a document or with an empty name, and then no request runs.
bool CreateMeshGroup(YKxSceneDoc* document, const std::wstring& name, NHeRef<KNxMeshFolder>& folder,
                     NHeRef<JPxMeshGroupNode>& groupNode, UsedNames& usedNames, bool visibleInBrowser);
// The part's first mesh folder labelled exactly `name` (letter case counts)
// and its scene node. True when the folder has a scene node.
bool FindMeshFolderGroup(KYxPartDoc* document, const std::wstring& name, NHeRef<KNxMeshFolder>& folder,
                         NHeRef<JPxMeshGroupNode>& groupNode);
// The index the group node gives the image; -1 for no node or an empty path.
int AddMeshTextureImageToGroup(NHeRef<JPxMeshGroupNode>& groupNode, CString imagePath);

// The style of the material among the info's names, else the collection's
// style named `name` (the diffuse colour's "r,g,b" when empty), else a new
// style of that name with the material, added to the collection. The name is
// listed in the info once. Empty when there is no collection or the style
// cannot be made. The float is not used.
NHeRef<YKxRenderingStyle> CreateAndAddRenderStyle(DocDefaultStyleInfo& info, const WLxMaterial& material,
                                                  const std::wstring& name, float unused);
// The same for the material of rgb (three values 0 to 255) and the
// transparency, named "r,g,b"; empty for no rgb.
NHeRef<YKxRenderingStyle> CreateAndAddRenderStyle(DocDefaultStyleInfo& info, const int* rgb, float transparency);
// The opaque material of rgb and the name of its style in the document: the
// style found for the material, else "r,g,b". A style named "Default" becomes
// the collection's default style. False without a document or rgb.
bool CreateMaterialAndStylename(YKxSceneDoc* document, const int* rgb, WLxMaterial& material,
                                std::wstring& styleName);
// The first style of the info's names, in order, whose render attributes are
// the material and that has no texture; looked up in the collection's style
// library when the collection is one, else in the collection. Empty for none.
NHeRef<YKxRenderingStyle> FindInDocDefaultStyleCollection(DocDefaultStyleInfo& info, const WLxMaterial& material);
// The collection's style with internal name "Default", else its first style
// with no internal name; empty when there is none or it is no rendering style.
NHeRef<YKxRenderingStyle> GetDefaultRenderStyle(YKxStylesCollection* collection);

// The vector as a unit vector, computed in double with the geometry library's
// global tolerance; a vector within the tolerance of zero stays as it is.
void NormalizeVector3f(WLxVector3f& vector);
// The material of rgb: ambient and diffuse (r, g, b, 1) with each value over
// 255, no emission, white specular light, shininess 10, then the transparency.
WLxMaterial MaterialFromRGB(const int* rgb, float transparency);
// "r,g,b" of three integers.
std::wstring RGBStyleName(int red, int green, int blue);

}  // namespace QLxMeshesUtils
