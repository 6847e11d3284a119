// The mesh requests: mesh folders with their scene nodes, mesh features with
// theirs, and the record of the last mesh-feature request for tests.
#include <optional>

#include "platform/gv/GVxMeshFeatureCreateRequest.h"
#include "platform/gv/GVxMeshFeatureEditRequest.h"
#include "platform/gv/GVxMeshGroupCreateRequest.h"
#include "platform/jp/JPxMeshBodyNode.h"
#include "platform/jp/JPxMeshFeatureNode.h"
#include "platform/jp/JPxSceneTagMap.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/GvControls.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yk/YKxResultCodes.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsMeshRequests{
    "GVxMeshFeatureCreateRequest",         "GVxMeshFeatureCreateRequest::ValidateInputs",
    "GVxMeshFeatureEditRequest",           "GVxMeshFeatureEditRequest::ValidateInputs",
    "GVxMeshGroupCreateRequest",           "GVxMeshGroupCreateRequest::ValidateInputs",
    "GVxMeshGroupCreateRequest::GroupNode"};

namespace {

using standin::detail::Narrow;

// Node ids of what the mesh requests make, counted per process from here.
constexpr ULONG kFirstMeshNodeId = 7000;

// Shared by the requests below. Folders and features draw ids from the same counter, so a folder
// made first gets 7000 and a feature made next 7001; the mesh number moves on only when a feature
// is created.
struct MeshRequestState {
  ULONG nextNodeId = kFirstMeshNodeId;
  int nextMeshNumber = 1;
  std::optional<GVxMeshFeatureArguments> lastArguments;
};

// The state is built on first call, so it does not depend on the order in which static objects of
// different source files are initialised.
MeshRequestState& State() {
  static MeshRequestState state;
  return state;
}

// Replacing the whole state restarts the ids at 7000 and the names at "Mesh1", and forgets the
// last arguments.
const standin::detail::ResetHook g_resetMeshRequests([] { State() = MeshRequestState(); });

ULONG NextNodeId() { return State().nextNodeId++; }

}  // namespace

std::string GVxMeshFeatureRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + Narrow(m_arguments.name) +
         ", mode=" + std::to_string(m_arguments.mode) + ")";
}

// Runs both create and edit: TargetFeature supplies the feature, and the rest builds the mesh and
// hangs it under that feature's scene node.
ZOxResult GVxMeshFeatureRequest::_Execute(YKxSceneDoc* document) {
  // Recorded ahead of the checks, so a run that fails below still shows its arguments to
  // LastMeshFeatureRequest.
  State().lastArguments = m_arguments;
  if (!document || !m_arguments.part.HasTarget()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  // Must follow the check above, since the create version uses the document and the part without
  // testing them. It also takes an id and a mesh number, so running a create request twice makes
  // two features.
  NHeRef<KNxMeshFeature> feature = TargetFeature(document);
  if (!feature.HasTarget()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);

  NHeSegment* segment = document->GetSegment();
  auto* mesh = segment->Create<JPxDisplayListIndexedMesh>();
  auto* coordinates = segment->Create<JPxCoordinateSet>();
  for (const WLxPoint3f& point : m_arguments.vertices) coordinates->Add(point);
  auto* coordinateIndices = segment->Create<JPxIndexSet>();
  coordinateIndices->Set(m_arguments.vertexIndices);
  auto* normals = segment->Create<JPxNormalSet>();
  normals->Set(m_arguments.normals);
  auto* normalIndices = segment->Create<JPxIndexSet>();
  normalIndices->Set(m_arguments.normalIndices);
  mesh->SetCoordinateSet(coordinates);
  mesh->SetCoordinateIndexSet(coordinateIndices);
  mesh->SetNormalSet(normals);
  mesh->SetNormalIndexSet(normalIndices);
  // Assigned rather than appended, so a repeated run still reports one mesh.
  m_meshes = {NHeRef<JPxDisplayListIndexedMesh>(mesh)};

  auto* body = segment->Create<JPxMeshBodyNode>(static_cast<LONG>(feature->GetNodeId()));
  body->SetIndexedMeshes(m_meshes);
  body->SetIgnoreEdge(m_ignoreEdges);
  JPxSceneTagMap& tags = JPxSceneTagMap::Get();
  // A new feature has no node under this tag yet, so one is made, registered and put under the
  // group node if given. An edited feature that has one keeps it, along with its place in the
  // scene.
  auto* node = dynamic_cast<JPxMeshFeatureNode*>(tags.Lookup(NHeRef<NHeIDed>(feature), kJPxMeshFeatureTag));
  if (!node) {
    node = segment->Create<JPxMeshFeatureNode>(static_cast<LONG>(feature->GetNodeId()));
    tags.Add(NHeRef<NHeIDed>(feature), kJPxMeshFeatureTag, node);
    if (Arguments().groupNode.HasTarget()) Arguments().groupNode->AddChild(node);
  }
  // Without clearing, an edit would leave the old body as a child beside the new one.
  node->ClearChildren();
  node->AddChild(body);
  m_feature = feature;
  return ZOxResult();
}

NHeRef<KNxMeshFeature> GVxMeshFeatureCreateRequest::TargetFeature(YKxSceneDoc* document) {
  auto* feature = document->GetSegment()->Create<KNxMeshFeature>(NextNodeId());
  // The request's name argument reaches only the journal; the feature is named from the counter,
  // "Mesh1", then "Mesh2".
  feature->SetName(L"Mesh" + std::to_wstring(State().nextMeshNumber++));
  if (KNxFragment* browser = Arguments().part->GetMeshBrowserFragment()) browser->AddBrowserNode(feature);
  if (Arguments().folder.HasTarget()) Arguments().folder->AddFeature(NHeRef<KNxMeshFeature>(feature));
  return NHeRef<KNxMeshFeature>(feature);
}

// An empty reference passes through here and makes _Execute fail before it builds anything.
NHeRef<KNxMeshFeature> GVxMeshFeatureEditRequest::TargetFeature(YKxSceneDoc*) { return Arguments().edited; }

std::string GVxMeshGroupCreateRequest::GetJournalText() const {
  return std::string(GetRequestName()) + "(name=" + Narrow(m_name) + ", visible=" + (m_visible ? "1" : "0") + ")";
}

ZOxResult GVxMeshGroupCreateRequest::_Execute(YKxSceneDoc* document) {
  if (!document || !m_part.HasTarget()) return ZOX_ERROR_RESULT(YKX_E_REQUEST_FAILED);
  NHeSegment* segment = document->GetSegment();
  auto* folder = segment->Create<KNxMeshFolder>(NextNodeId());
  folder->SetName(m_name);
  folder->SetHiddenFromBrowser(!m_visible);
  if (KNxFragment* browser = m_part->GetMeshBrowserFragment()) browser->AddBrowserNode(folder);
  m_folder = NHeRef<KNxMeshFolder>(folder);
  m_part->AddMeshFolder(m_folder);
  // By now the folder is listed and GetMeshGroup answers it, so this exit reports success with
  // only GetMeshGroupNode left empty.
  if (standin::detail::ShouldFail("GVxMeshGroupCreateRequest::GroupNode")) return ZOxResult();
  // The node takes the folder's id, and the tag map entry then leads from the folder to it.
  auto* node = segment->Create<JPxMeshGroupNode>(static_cast<LONG>(folder->GetNodeId()));
  JPxSceneTagMap::Get().Add(NHeRef<NHeIDed>(folder), kJPxMeshGroupTag, node);
  m_node = NHeRef<JPxMeshGroupNode>(node);
  return ZOxResult();
}

namespace standin {

// Returns a copy, empty until a mesh-feature request has run or after a reset.
std::optional<GVxMeshFeatureArguments> LastMeshFeatureRequest() { return State().lastArguments; }

}  // namespace standin
