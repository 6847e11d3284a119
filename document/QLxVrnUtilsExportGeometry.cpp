// QLxVrnUtils: the bodies of an occurrence with their body nodes, weld bodies,
// and whether an instance is to be exported.
#include "document/QLxVrnUtils.h"

#include <typeinfo>

#include "platform/hj/HjRx.h"
#include "platform/hj/HjRxAssembly.h"
#include "platform/jp/JPxDataUtil.h"
#include "platform/jp/KYxBodyNode.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/kn/KNxComponentInstanceIterator.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxOccurrenceUtil.h"
#include "platform/kn/KNxWeldmentUtil.h"
#include "platform/nhe/NHeInterfaceSet.h"
#include "platform/wn/WNxAssemblySnapshot.h"
#include "platform/wn/WNxComponent.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/HJxGrUtil.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/YKxInterfaceSet.h"

namespace {

// The node's class is checked by its type first: a walk over many nodes then
// needs no search of the class tree for each.
template <class T, class U>
T* viewAs(U* object) {
  // typeid on a null pointer's target would throw, hence the null test first. An object of a class
  // derived from T fails the exact comparison and is still found by dynamic_cast, which also turns
  // null into null.
  if (object && typeid(*object) == typeid(T)) return static_cast<T*>(object);
  return dynamic_cast<T*>(object);
}

// Returns the address of the reference held by the component service, not a copy, so it must not
// outlive that service. Null means there is no service. The reference itself can still be empty,
// which callers have to test separately.
const NHeRef<KNxComponent>* componentOf(const NHeQueltEntityWrapper& wrapper) {
  const auto* component = static_cast<const WNxComponent*>(wrapper.QueryInterface(ZOxGuidForWNxComponent));
  return component ? &component->GetComponent() : nullptr;
}

// Goes from the wrapper to its component, to that component's fragment, to the body with the
// wrapper's node id, and from there to the scene node. A gap anywhere on the way gives null.
KYxBodyNode* bodyNodeInComponent(const NHeQueltEntityWrapper& wrapper) {
  const NHeRef<KNxComponent>* component = componentOf(wrapper);
  KNxFragment* fragment = component && component->HasTarget() ? (*component)->GetFragment() : nullptr;
  if (!fragment) return nullptr;
  return QLxVrnUtils::GetKYxBodyNode(NHeRef<KNxBody>(fragment->GetNode(wrapper.GetNodeId(), true)));
}

// Uses `document` without a null test; GetAssemblyGeometries has checked it before.
const WNxAssemblySnapshot* snapshotService(HJxAssmDoc* document) {
  NHeRef<KNxAssembly> assembly = document->GetAssembly();
  YKx::InterfaceSet* interfaces = NHe::InterfaceSet(assembly.GetTarget());
  return interfaces ? static_cast<const WNxAssemblySnapshot*>(interfaces->QueryInterface(ZOxGuidForWNxAssemblySnapshot))
                    : nullptr;
}

// The weldbead of the document's assembly when its bodies count.
NHeRef<KNxWeldbead> usableWeldbead(HJxAssmDoc* document) {
  // A nonzero weldbead state is treated just like a missing weldbead. GetWeldBodies in both forms
  // and GetWeldBodiesAndNodeIds thereby agree on when there is anything to list.
  if (!document) return {};
  NHeRef<KNxWeldbead> weldbead = KNxWeldmentUtil::GetWeldbeadComponent(document->GetAssembly());
  if (!weldbead.HasTarget() || weldbead->GetWeldbeadState()) return {};
  return weldbead;
}

template <class Add>
void eachWeldBody(const NHeRef<HjRxAssembly>& modeling, HJxAssmDoc* document, const KNxOccurrencePath& path,
                  Add add) {
  // The weldbead only decides whether to go on. The bodies themselves come from `modeling` at the
  // occurrence path, and entities that are not bodies are left out.
  if (!usableWeldbead(document).HasTarget() || !modeling.HasTarget()) return;
  for (const NHeQueltEntityWrapper& wrapper : modeling->GetBodies(KNxOccurrenceUtil::GetPath(path), true, false))
    if (PYxBODY body(wrapper.GetEntity()); body) add(body, wrapper);
}

// Declared ahead because the two functions call each other: this one extends the path and the next
// judges the extended path, going down into children.
bool needExport(const NHeRef<KNxComponentInstance>& instance, KNxOccurrencePath& path, int depth);

// The instance's own answer, with it appended to the path.
bool needExportAppended(YKxSceneDoc* document, KNxOccurrencePath& path, int depth) {
  const bool visible = HJxGrUtil::IsVisible(path, false);
  const bool weld = KNxOccurrenceUtil::IsWeldOccurrence(path);
  auto* assemblyDoc = dynamic_cast<HJxAssmDoc*>(document);
  // A part, a weld occurrence or a visible assembly is settled by its own visibility. Only a
  // hidden assembly that is no weld is searched further, so a hidden subassembly holding one
  // visible part still answers true.
  if (!assemblyDoc || weld || visible) return visible;
  // An assembly nested in itself would never end; the host's trees are finite
  // and far shallower than this.
  constexpr int kDeepest = 256;
  // Tested after the visibility, so a visible instance at depth 256 still counts. Only the descent
  // below it stops.
  if (depth >= kDeepest) return false;
  // One child to export is enough, and the search ends at the first.
  for (KNxComponentInstanceIterator it(assemblyDoc->GetAssembly()); !it.IsDone(); it.Next())
    if (needExport(it.Get(), path, depth + 1)) return true;
  return false;
}

// The path is extended only after the early exits and shortened again before returning, so the
// caller gets it back as it was. A suppressed, excluded or virtual instance rules out everything
// beneath it, since its children are never visited.
bool needExport(const NHeRef<KNxComponentInstance>& instance, KNxOccurrencePath& path, int depth) {
  if (!instance.HasTarget() || instance->IsSuppressed() || instance->IsExcluded() || instance->IsVirtualCompInstance())
    return false;
  NHeRef<KNxComponent> definition = instance->GetComponentDef();
  YKxSceneDoc* document = definition.HasTarget() ? KJxDocUtil::DocumentOf(definition.GetTarget()) : nullptr;
  if (!document) return false;
  path.Append(instance);
  const bool answer = needExportAppended(document, path, depth);
  path.RemoveLast();
  return answer;
}

}  // namespace

// Lists the bodies at `path` in the order the modeling assembly gives them. `entityMap` is added
// to, not cleared, and maps a scene node's modeler body to the listed body. Without a snapshot
// service or modeling assembly the list is empty.
std::list<QLxBodyExportInfo> QLxVrnUtils::GetAssemblyGeometries(HJxAssmDoc* document, const KNxPassiveOccPath& path,
                                                                EntityMap& entityMap) {
  std::list<QLxBodyExportInfo> result;
  if (!document) return result;
  const WNxAssemblySnapshot* snapshots = snapshotService(document);
  NHeRef<HjRxAssembly> modeling = HjRx::GetAssembly(document->GetNHeDb());
  if (!snapshots || !modeling.HasTarget()) return result;
  for (const NHeQueltEntityWrapper& wrapper : modeling->GetBodies(path, true, false)) {
    const PYxBODY body(wrapper.GetEntity());
    if (!body) continue;
    // The entry is made before any node is looked up, so a body without a scene node is still
    // listed, with just its body filled in.
    QLxBodyExportInfo& info = result.emplace_back();
    info.body = body;
    NHeRef<KYxBodyNode> found(GetKYxBodyNode(snapshots->BodyNodeOf(path, body)));
    if (found.HasTarget()) CollectBodyInfo(found, info);
    if (wrapper.HasTarget())
      if (KYxBodyNode* own = bodyNodeInComponent(wrapper)) {
        // A node without a modeler body has nothing to map; an empty key would
        // pair every such body with the first of them.
        if (found.HasTarget() && found->GetModelerBody())
          entityMap.emplace(PYxENTITY(found->GetModelerBody()), PYxENTITY(body));
        // Replaces the node and value that CollectBodyInfo took from the snapshot's node.
        // Visibility, colour and name stay those of the snapshot's node, so this must come after
        // that call.
        info.bodyNode = own;
        info.bodyNodeValue = own->GetBodyNodeValue();
      }
  }
  return result;
}

// Fills in what the node knows and leaves the rest alone: without a node nothing changes, and
// without a body `name` and `solid` keep their values. A body kind of 0 counts as solid.
void QLxVrnUtils::CollectBodyInfo(const NHeRef<KYxBodyNode>& bodyNode, QLxBodyExportInfo& info) {
  if (!bodyNode.HasTarget()) return;
  info.visible = bodyNode->IsVisible();
  info.colorStyle = bodyNode->GetColor().GetTarget();
  if (NHeRef<KNxBody> body = bodyNode->GetBody(); body.HasTarget()) {
    info.name = body->GetName();
    info.solid = body->GetBodyKind() == 0;
  }
  info.bodyNode = bodyNode.GetTarget();
  info.bodyNodeValue = bodyNode->GetBodyNodeValue();
}

// The scene tag map finds the node by body and tag type. The result is null for an empty body or a
// node of another class.
KYxBodyNode* QLxVrnUtils::GetKYxBodyNode(const NHeRef<KNxBody>& body) {
  if (!body.HasTarget()) return nullptr;
  return viewAs<KYxBodyNode>(JPxDataUtil::GetSceneTagMap()->GetScene(NHeRef<NHeIDed>(body), KYxBodyNode::kTagType));
}

KYxBodyNode* QLxVrnUtils::GetKYxBodyNode(const NHeQueltEntityWrapper& wrapper) {
  return bodyNodeInComponent(wrapper);
}

// Holds at most two bodies, the weld body before the cosmetic one. Either may be missing, so a
// single entry does not tell which of them it is.
std::list<NHeRef<KNxBody>> QLxVrnUtils::GetWeldBodies(HJxAssmDoc* document) {
  std::list<NHeRef<KNxBody>> bodies;
  NHeRef<KNxWeldbead> weldbead = usableWeldbead(document);
  if (!weldbead.HasTarget()) return bodies;
  if (NHeRef<KNxBody> weld = weldbead->GetWeldBody(); weld.HasTarget()) bodies.push_back(weld);
  if (NHeRef<KNxBody> cosmetic = weldbead->GetCosmeticBody(); cosmetic.HasTarget()) bodies.push_back(cosmetic);
  return bodies;
}

QLxVrnUtils::WeldBodyList QLxVrnUtils::GetWeldBodies(const NHeRef<HjRxAssembly>& modeling, HJxAssmDoc* document,
                                                     const KNxOccurrencePath& path) {
  WeldBodyList bodies;
  eachWeldBody(modeling, document, path, [&](const PYxBODY& body, const NHeQueltEntityWrapper&) {
    bodies.push_back(body);
  });
  return bodies;
}

// Picks the same bodies as GetWeldBodies for an occurrence and adds each one's node id. It appends
// to `bodies`, so earlier entries remain.
void QLxVrnUtils::GetWeldBodiesAndNodeIds(const NHeRef<HjRxAssembly>& modeling, HJxAssmDoc* document,
                                          const KNxOccurrencePath& path,
                                          std::vector<std::pair<PYxBODY, ULONG>>& bodies) {
  eachWeldBody(modeling, document, path, [&](const PYxBODY& body, const NHeQueltEntityWrapper& wrapper) {
    bodies.emplace_back(body, wrapper.GetNodeId());
  });
}

// On entry `path` must lead to the instance's parent, without the instance itself, because
// visibility is judged on the path with it appended. The depth count starts at 0 here.
bool QLxVrnUtils::NeedExportCurrentInstance(const NHeRef<KNxComponentInstance>& instance, KNxOccurrencePath& path) {
  return needExport(instance, path, 0);
}
