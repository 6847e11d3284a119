/*
 * Brings the host's snapshot object in line with the chosen names, doing only the steps that are
 * due: create the object, compute it for the positional representation, apply the design view,
 * then read the section. A name is noted as applied only after its step succeeded, so a new name
 * whose step failed is tried again by the next call.
 */
#include "document/QLxAssemblySnapshot.h"
#include "platform/hj/HjRx.h"
#include "platform/hv/HVxDesignViewUtil.h"
#include "platform/jp/JPxSceneSlicingAttr.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/nhe/NHe.h"
#include "platform/wn/WNxAssembly.h"
#include "platform/zox/ZOxResultMessageParent.h"

namespace {
// The state type of a positional representation's state id.
constexpr int kPositionalStateType = 1;
constexpr ULONG kStateFlag = 0x100;
}  // namespace

bool QLxAssemblySnapshot::PrepareSnapshotObjects(bool refreshDesignView, bool refreshPositionalRep) {
  YKx::InterfaceSet* interfaces = m_document ? m_document->GetInterfaceSet() : nullptr;
  auto* assemblyService =
      interfaces ? static_cast<WNxAssembly*>(interfaces->QueryInterface(ZOxGuidForWNxAssembly)) : nullptr;
  if (!assemblyService) return false;
  if (!m_snapshotInterface)
    m_snapshotInterface =
        static_cast<WNxAssemblySnapshot*>(interfaces->QueryInterface(ZOxGuidForWNxAssemblySnapshot));
  if (!m_snapshotInterface || !m_snapshotInterface->IsAvailable()) return false;

  // A document that is not an assembly document, or has no assembly, leaves the root component
  // empty, and the call fails on the next test.
  auto* assemblyDoc = dynamic_cast<HJxAssmDoc*>(m_document);
  m_rootComponent = assemblyDoc ? NHeRef<KNxComponent>(assemblyDoc->GetAssembly()) : NHeRef<KNxComponent>();
  if (!m_rootComponent.HasTarget() || !m_document->GetNHeDb()) return false;
  m_modelingAssembly = HjRx::GetAssembly(m_document->GetNHeDb());
  if (!m_modelingAssembly.HasTarget()) return false;

  if (!m_snapshotObject.HasTarget()) {
    // The entity switches are read only here, so changing one later does not alter an object
    // already held.
    m_snapshotObject = NHeRef<KNxAssemblySnapshot>(
        m_snapshotInterface->Create(NHe::SegmentOf(m_rootComponent.GetTarget()), GetAssembly(), m_includeSolids,
                                    m_includeSurfaces, m_includeMeshes));
    if (!m_snapshotObject.HasTarget()) return false;
    m_prepared = false;  // a new object has not been computed
  }

  // The id stays nil for an empty name. A name the service does not find ends the call before any
  // state is set on the object.
  ZOxGUID stateId = ZOxGUID::c_nil;
  bool repChanged = refreshPositionalRep || m_positionalRep != m_appliedPositionalRep;
  if (repChanged && !m_positionalRep.empty() && !assemblyService->FindPositionalRep(m_positionalRep, stateId))
    return false;
  PYxPartition* scratch = PYxScratchPartition::GetScratchPartition();
  if (!scratch) return false;

  // With an empty name, the first call finds both names equal, yet m_prepared is false, so the
  // object is still computed once. A second call with the same name skips this block.
  if (!m_prepared || repChanged) {
    m_snapshotObject->SetStateId(kPositionalStateType, stateId);
    m_snapshotObject->SetFlag(kStateFlag);
    ZOxResult result;
    {
      ZOxResultMessageParent messages;
      result = m_snapshotInterface->Compute(m_snapshotObject.GetTarget(), scratch, m_includeUnresolvedOrSuppressed);
      messages.AbortMessages();
    }
    if (result.IsError()) return false;
    m_prepared = true;
    m_appliedPositionalRep = m_positionalRep;
  }

  // An empty name counts as a change too: going from a named view to none applies the empty name
  // once.
  if (refreshDesignView || m_designView != m_appliedDesignView) {
    ZOxResult result;
    {
      ZOxResultMessageParent messages;
      result = m_snapshotInterface->ApplyDesignView(m_snapshotObject.GetTarget(), m_designView, ZOxGUID::c_nil, 0);
      messages.AbortMessages();
    }
    if (result.IsError()) return false;
    m_appliedDesignView = m_designView;
  }

  // Runs on each call that gets this far, even when both steps above were skipped. A view without
  // section information only clears m_section.valid; the call still succeeds.
  if (!m_designView.empty()) {
    // The mode goes through a local of the enum type and is stored back after the call.
    auto mode = static_cast<JPxSceneSlicingAttr::ESlicingMode>(m_section.slicingMode);
    m_section.valid = HVxDesignViewUtil::Host().GetSectionInformation(m_document, m_designView, m_section.plane1,
                                                                      m_section.plane2, mode, m_section.material);
    m_section.slicingMode = mode;
  }
  return true;
}
