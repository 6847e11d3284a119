// Mesh features and the mesh folders that hold them.
#include "document/QLxMeshesUtils.h"
#include "document/QLxVrnUtils.h"
#include "platform/gv/GVxMeshFeatureCreateRequest.h"
#include "platform/gv/GVxMeshFeatureEditRequest.h"
#include "platform/gv/GVxMeshGroupCreateRequest.h"
#include "platform/hyge/HyGeVector3d.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/kn/KNxPart.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/SmartPtr.h"

namespace QLxMeshesUtils {
namespace {

// The modes the mesh-feature requests take: colours per vertex, or one
// uniform style.
constexpr std::int32_t kModeColors = 1;
constexpr std::int32_t kModeUniform = 3;

// The cast gives null both for a null document and for one that is not a part document, so callers
// can test the returned reference for either case.
NHeRef<KNxPart> PartOf(YKxSceneDoc* document) {
  auto* part = dynamic_cast<KYxPartDoc*>(document);
  return part ? part->GetPart() : NHeRef<KNxPart>();
}

// Runs a mesh-feature request over the info; true when it succeeded.
template <class Request, class Last>
bool RunMeshFeatureRequest(YKxSceneDoc* document, const NHeRef<KNxPart>& part, const NHeRef<KNxMeshFolder>& folder,
                           const NHeRef<JPxMeshGroupNode>& groupNode, QLxVarnholtMeshInfo& info,
                           bool normalizeNormals, bool ignoreEdges, const Last& last, NHeRef<KNxMeshFeature>& feature,
                           IndexedMeshes& meshes) {
  // This writes to the caller's info before the request runs, so the normals stay normalised even
  // if the request then fails.
  if (normalizeNormals)
    for (WLxVector3f& normal : info.normals) NormalizeVector3f(normal);
  const bool uniform = info.uniformStyle;
  // One flag steers four arguments that have to agree. Uniform: no colour list, the info's style
  // value, its uniform colour and mode 3. Otherwise: the info's colours, -1, a null colour and
  // mode 1.
  const GVxMeshFeatureArguments::Colors colors = uniform ? GVxMeshFeatureArguments::Colors() : info.colors;
  SmartPtr<Request> request(new Request(part, info.name, folder, groupNode, info.vertices, info.vertexIndices,
                                        info.normals, info.normalIndices, colors, info.texCoordSets, info.indexList1,
                                        info.indexList2, uniform ? info.uniformStyleValue : -1, info.styleList,
                                        info.indexList3, uniform ? info.uniformColor : nullptr, info.requestFlag,
                                        info.requestValue1, info.requestValue2,
                                        uniform ? kModeUniform : kModeColors, last));
  request->IgnoreEdge(ignoreEdges);
  // Leaving before the two assignments below is what keeps the caller's feature and meshes
  // unchanged on failure.
  if (request->Execute(document).IsError()) return false;
  feature = request->GetMeshFeature();
  meshes = request->GetIndexedMesh();
  return true;
}

}  // namespace

void NormalizeVector3f(WLxVector3f& vector) {
  // For example, (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8); the result is narrowed to float
  // only at the end.
  const HyGeVector3d unit =
      HyGeVector3d(vector.x, vector.y, vector.z).normal(HyGeContext::gTol);
  vector = {static_cast<float>(unit.x), static_cast<float>(unit.y), static_cast<float>(unit.z)};
}

NHeRef<KNxMeshFeature> CreateMeshFeature(YKxSceneDoc* document, NHeRef<KNxMeshFolder> folder,
                                         NHeRef<JPxMeshGroupNode> groupNode, IndexedMeshes& meshes,
                                         UsedNames& usedNames, QLxVarnholtMeshInfo* info, bool normalizeNormals,
                                         bool ignoreEdges) {
  // Everything is checked before the request is built, so a refused call changes neither the
  // document nor the normals of the info.
  if (!document || !info || !folder.HasTarget() || !groupNode.HasTarget()) return {};
  const NHeRef<KNxPart> part = PartOf(document);
  if (!part.HasTarget()) return {};
  NHeRef<KNxMeshFeature> feature;
  // The 0 fills the request's last constructor argument, the place where EditMeshFeature passes
  // the feature to be changed.
  if (!RunMeshFeatureRequest<GVxMeshFeatureCreateRequest>(document, part, folder, groupNode, *info, normalizeNormals,
                                                          ignoreEdges, 0, feature, meshes))
    return {};
  // Renaming waits for success, so a failed request leaves the used names alone.
  QLxVrnUtils::RenameNode(NHeRef<KNxNode>(feature), CString(info->name), usedNames, false);
  return feature;
}

NHeRef<KNxMeshFeature> EditMeshFeature(YKxSceneDoc* document, NHeRef<KNxMeshFolder> folder,
                                       NHeRef<KNxMeshFeature> feature, NHeRef<JPxMeshGroupNode> groupNode,
                                       IndexedMeshes& meshes, UsedNames& /*usedNames*/, QLxVarnholtMeshInfo* info,
                                       bool normalizeNormals, bool ignoreEdges) {
  // This test comes first because the later failures return the feature itself; a caller can
  // therefore assign the result to its own reference without losing the feature.
  if (!feature.HasTarget()) return {};
  if (!document || !info) return feature;
  const NHeRef<KNxPart> part = PartOf(document);
  if (!part.HasTarget()) return feature;
  // A separate output is used because `feature` is still needed, both as the request's input and
  // as the answer on failure.
  NHeRef<KNxMeshFeature> edited;
  if (!RunMeshFeatureRequest<GVxMeshFeatureEditRequest>(document, part, folder, groupNode, *info, normalizeNormals,
                                                        ignoreEdges, feature, edited, meshes))
    return feature;
  return edited;
}

bool CreateMeshGroup(YKxSceneDoc* document, const std::wstring& name, NHeRef<KNxMeshFolder>& folder,
                     NHeRef<JPxMeshGroupNode>& groupNode, UsedNames& usedNames, bool visibleInBrowser) {
  if (!document || name.empty()) return false;
  SmartPtr<GVxMeshGroupCreateRequest> request(new GVxMeshGroupCreateRequest(PartOf(document), name));
  request->VisibleInBrowser(visibleInBrowser);
  // On an error the folder, the group node and the used names keep what the caller had in them.
  if (request->Execute(document).IsError()) return false;
  folder = request->GetMeshGroup();
  // A folder hidden from the browser keeps the requested name as it is and makes no entry in the
  // used names here.
  if (visibleInBrowser) QLxVrnUtils::RenameNode(NHeRef<KNxNode>(folder), CString(name), usedNames, false);
  groupNode = request->GetMeshGroupNode();
  // The folder is already assigned at this point, so false can come with a filled folder when only
  // the scene node is missing.
  return folder.HasTarget() && groupNode.HasTarget();
}

bool FindMeshFolderGroup(KYxPartDoc* document, const std::wstring& name, NHeRef<KNxMeshFolder>& folder,
                         NHeRef<JPxMeshGroupNode>& groupNode) {
  if (!document || name.empty()) return false;
  const NHeRef<KNxPart> part = document->GetPart();
  if (!part.HasTarget()) return false;
  for (const NHeRef<KNxMeshFolder>& candidate : part->GetMeshFolders()) {
    // Empty entries are passed over, and the label has to match in full: "Meshes 2" is not found
    // when looking for "Meshes".
    if (!candidate.HasTarget() || candidate->GetBrowserLabel() != name) continue;
    folder = candidate;
    // The scene node is looked up by the folder's identity and the mesh-group tag. If nothing is
    // registered, or the node is of another class, the cast gives null and the reference is empty.
    groupNode = NHeRef<JPxMeshGroupNode>(
        dynamic_cast<JPxMeshGroupNode*>(JPxSceneTagMap::Get().Lookup(NHeRef<NHeIDed>(candidate), kJPxMeshGroupTag)));
    // The search ends at the first matching label even without a scene node; later folders of the
    // same name are not tried, and `folder` stays set.
    return groupNode.HasTarget();
  }
  // Without a matching label neither output has been written.
  return false;
}

int AddMeshTextureImageToGroup(NHeRef<JPxMeshGroupNode>& groupNode, CString imagePath) {
  if (!groupNode.HasTarget() || imagePath.IsEmpty()) return -1;
  return groupNode->PushTextureImage(imagePath);
}

}  // namespace QLxMeshesUtils
