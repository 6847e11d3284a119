/*
 * Collects the features of a part that yield surfaces, in browser order, while the object is being
 * constructed. The constructor takes the top-level browser nodes and Process sorts each one by
 * kind: patterns and containers are opened and walked recursively, and features are tested by
 * AppendIfValid. A derived assembly has its own route, which can add one feature found through the
 * body manager. The list stays empty when the part has no design or its surfaces are hidden.
 */
#include "document/QLxSurfaceFeatureIterator.h"

#include <algorithm>

#include "platform/hv/HVxCnstrSurfaceVisAttribute.h"
#include "platform/jp/JPxSceneRoot.h"
#include "platform/kernel/HQxPartResultUtil.h"
#include "platform/kn/KNxAliasCollector.h"
#include "platform/kn/KNxBrowserUtil.h"
#include "platform/kn/KNxDerivedAssembly.h"
#include "platform/kn/KNxDerivedOccDataCollector.h"
#include "platform/kn/KNxDerivedPart.h"
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxImportFileObjectCollector.h"
#include "platform/kn/KNxMultiBody.h"
#include "platform/kn/KNxNodes.h"
#include "platform/kn/KNxPattern.h"

namespace {

// Surfaces count as hidden only when the attribute exists and holds 0; without a stack or
// attribute they are shown.
bool surfacesHidden(KYxPartDoc* part) {
  JPxAttributeStack* stack = part->GetSceneRoot()->GetAttributeStack(false);
  auto* visibility = stack ? stack->FindClass<HVxCnstrSurfaceVisAttribute>() : nullptr;
  return visibility && visibility->GetValue() == 0;
}

}  // namespace

QLxSurfaceFeatureIterator::QLxSurfaceFeatureIterator(KYxPartDoc* part) : m_part(part) {
  NHeRef<KNxPart> design = part ? part->GetPart() : NHeRef<KNxPart>();
  if (!design.HasTarget()) return;
  KNxNodes nodes;
  KNxBrowserUtil::FlattenedUserFolders::GetTopLevelBrowserNodes(design->GetFragment(), 0, nodes);
  if (surfacesHidden(part)) return;
  for (const NHeRef<KNxNode>& node : nodes) Process(node);
}

void QLxSurfaceFeatureIterator::Process(const NHeRef<KNxNode>& node) {
  if (!node.HasTarget()) return;
  // Patterns are tested before features, so a node that is both is opened into its occurrences
  // instead of being added as one feature.
  if (NHeRef<KNxPattern> pattern(node); pattern.HasTarget()) {
    KNxNodes occurrences;
    pattern->GetAllOccurrenceNodes(occurrences);
    // Browser order decides the order of the results; the stable sort leaves occurrences in their
    // given order when neither is above the other.
    std::stable_sort(occurrences.begin(), occurrences.end(), &KNxBrowserUtil::IsAnyNode1AboveAnyNode2);
    for (const NHeRef<KNxNode>& occurrence : occurrences) Process(occurrence);
    return;
  }
  if (NHeRef<KNxFeature> feature(node); feature.HasTarget()) {
    AppendIfValid(feature);
    return;
  }
  NHeRef<KNxParentNode> parent;
  if (NHeRef<KNxDerivedPart>(node).HasTarget() || NHeRef<KNxAliasCollector>(node).HasTarget())
    parent = NHeRef<KNxParentNode>(node);
  else if (NHeRef<KNxDerivedAssembly> derived(node); derived.HasTarget())
    return ProcessDerivedAssembly(*derived);
  else if (NHeRef<KNxImportFileObjectCollector>(node).HasTarget())
    parent = NHeRef<KNxParentNode>(node);
  if (!parent.HasTarget()) return;
  KNxNodes children;
  parent->GetChildren(children);
  for (const NHeRef<KNxNode>& child : children) Process(child);
}

void QLxSurfaceFeatureIterator::ProcessDerivedAssembly(const KNxDerivedAssembly& assembly) {
  bool workSurface = assembly.RemovesPartsBySize() && assembly.IsDerivedAsWorkSurface();
  KNxNodes children;
  assembly.GetChildren(children);
  for (const NHeRef<KNxNode>& child : children) {
    NHeRef<KNxDerivedOccDataCollector> collector(child);
    if (!collector.HasTarget()) continue;
    KNxNodes collected;
    collector->GetChildren(collected);
    for (const NHeRef<KNxNode>& node : collected) Process(node);
    // One collector with content is enough to rule out the search below, even if the others are
    // empty.
    if (!collected.empty()) workSurface = false;
  }
  if (!workSurface) return;

  KNxDerivedAssembly::Features features;
  assembly.GetOccurrenceFeatures(features, false);
  assembly.GetSurfAndCompFeatures(features);
  NHeRef<KNxMultiBody> multiBody;
  for (const NHeRef<KNxFeature>& feature : features) {
    if (!feature.HasTarget()) continue;
    multiBody = NHeRef<KNxMultiBody>(feature->GetOutputBody());
    if (multiBody.HasTarget()) break;
  }
  if (!multiBody.HasTarget()) return;
  HQxBodyManager* manager = HQxPartResultUtil::GetBodyManager(m_part->GetNHeDb(), true);
  std::vector<ULONG> ids;
  if (!manager || !manager->GetFeatures(multiBody->GetNodeId(), ids) || ids.empty()) return;
  KNxFragment* fragment = m_part->GetPart()->GetFragment();
  // The lowest id stands for the body: ids 42, 17 and 30 give node 17. The empty check above is
  // needed, because min_element on an empty list returns the end, which must not be read.
  NHeRef<KNxFeature> feature(fragment ? fragment->GetNode(*std::min_element(ids.begin(), ids.end()), false)
                                      : NHeRef<KNxNode>());
  if (feature.HasTarget()) m_features.push_back(feature);
}

// Body kind 0 is always dropped. A surface feature passes with any other kind, a different feature
// only with kind 1: with kind 2 the first is kept and the second is not.
void QLxSurfaceFeatureIterator::AppendIfValid(const NHeRef<KNxFeature>& feature) {
  NHeRef<KNxBody> body = feature->GetOutputBody();
  if (!body.HasTarget() || body->GetBodyKind() == 0) return;
  if (!feature->IsSurfaceFeature() && body->GetBodyKind() != 1) return;
  m_features.push_back(feature);
}
