#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "document/QLxAssemblySnapshot.h"
#include "document/QLxSurfaceFeatureIterator.h"
#include "platform/kdw/KDWxPassiveOccPath.h"
#include "platform/kn/KNxBodyOccurrenceRef.h"
#include "platform/kn/KNxMultiBody.h"
#include "platform/kn/KNxOccurrenceUtil.h"
#include "platform/yk/KJxDocUtil.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/zox/ZOx.h"
#include "services/QLxMessageIds.h"

namespace {
constexpr ULONG kStateBit1 = 0x2;
constexpr ULONG kStateBit2 = 0x4;
constexpr ULONG kStateBit11 = 0x800;
constexpr ULONG kVirtualBit = 0x2000;
constexpr ULONG kBodyResolveBit = 0x2;
constexpr ULONG kSurfaceBodyBit = 0x4000000;
constexpr LONG kFinishColorKind = 0;

// Gives the record its initial values where the walk may leave a field alone.
// The texts and paths that every kept record assigns are left as they are, so
// that their buffers are written once, by the walk, and a text buffer already
// empty is not touched at all.
void ResetForFill(QLxAssemblySnapshotOccurrence& record) {
  record.leafDocument = nullptr;
  record.overrideDocument = nullptr;
  record.transform = HyGeMatrix3d();
  for (bool* flag :
       {&record.surfaceBody,      &record.derivedFlag1,   &record.visible,          &record.derivedFlag2,
        &record.hasColorOverride, &record.stateBit11,     &record.adaptive,         &record.suppressed,
        &record.unresolved,       &record.sectionable,    &record.composite,        &record.stateBit1,
        &record.stateBit2,        &record.isVirtual,      &record.orphaned,         &record.affectedByOverride,
        &record.weldOccurrence,   &record.bodyOccurrence, &record.multiBodySurface, &record.hasFinishColor})
    *flag = false;
  record.componentNodeId = 0;
  record.bodyNumber = 0;
  record.localBodyId = 0;
  record.multiBodyNodeId = 0;
  // Assigned for every kept record: designViewName, positionalRepName,
  // displayKey, fullName, colorStyleName, occurrenceRef, occurrencePath and
  // passivePath. The passive name is built by appending.
  for (std::wstring* text : {&record.cachedComponentName, &record.name, &record.passiveName, &record.surfaceFeatureName,
                             &record.finishColorName})
    if (!text->empty()) text->clear();
  record.colorOverrideCode1 = 2;
  record.colorOverrideCode2 = 0;
  record.finishColorValue = 0;
  record.derivedValue = 0;
  if (!record.overridePassivePath.IsEmpty()) record.overridePassivePath = KNxPassiveOccPath();
}

}  // namespace

bool QLxAssemblySnapshot::Compute() {
  // The previous records' objects go first; the records themselves stay, and
  // their storage and buffers are written again by the new ones.
  ReleaseObjects();
  if (!PrepareSnapshotObjects(false, false) || !m_rootComponent.HasTarget() || !m_snapshotObject.HasTarget()) {
    m_occurrences.clear();
    return false;
  }

  // Every object handed out is owned from here on, whatever happens below;
  // those the walk leaves out are deleted at once, the kept ones stay together.
  auto refs = std::make_shared<OwnedRefs>();
  refs->objects = m_snapshotObject->GetOccurrenceRefs();
  // A derived snapshot's hooks see the records kept so far in GetOccurrences(),
  // so its records are filled apart and appended once the hooks have run. The
  // base hooks do nothing and nobody else sees the list before Compute returns,
  // so a plain snapshot fills each record where it ends up.
  const std::size_t kept =
      typeid(*this) == typeid(QLxAssemblySnapshot) ? WalkInPlace(refs->objects) : WalkAppending(refs->objects);
  refs->objects.resize(kept);
  m_ownedRefs = std::move(refs);
  return true;
}

std::size_t QLxAssemblySnapshot::WalkInPlace(std::vector<KNxOccurrenceRef*>& objects) {
  // Record k is written over the previous record k: one pass over the list,
  // and the previous texts' buffers, of the same occurrence as a rule, are
  // written again rather than freed and allocated.
  m_occurrences.reserve(objects.size());
  std::size_t kept = 0;
  try {
    for (KNxOccurrenceRef*& ref : objects) {
      if (!ref) continue;
      if (kept == m_occurrences.size()) m_occurrences.emplace_back();
      if (!BuildRecord(ref, m_occurrences[kept])) continue;
      objects[kept++] = std::exchange(ref, nullptr);
    }
  } catch (...) {
    m_occurrences.resize(kept);
    throw;
  }
  m_occurrences.resize(kept);
  return kept;
}

std::size_t QLxAssemblySnapshot::WalkAppending(std::vector<KNxOccurrenceRef*>& objects) {
  // The previous records are kept aside and filled again in order, then
  // appended; both lists keep their capacity from one computation to the next.
  Occurrences& spare = m_spare.records;
  spare.swap(m_occurrences);
  m_occurrences.clear();
  m_occurrences.reserve(objects.size());
  QLxAssemblySnapshotOccurrence fresh;
  std::size_t nextSpare = 0;
  std::size_t kept = 0;
  try {
    for (KNxOccurrenceRef*& ref : objects) {
      if (!ref) continue;
      QLxAssemblySnapshotOccurrence& record = nextSpare < spare.size() ? spare[nextSpare] : fresh;
      if (!BuildRecord(ref, record)) continue;
      m_occurrences.push_back(std::move(record));
      if (nextSpare < spare.size()) ++nextSpare;
      objects[kept++] = std::exchange(ref, nullptr);
    }
  } catch (...) {
    spare.clear();
    throw;
  }
  spare.clear();
  return kept;
}

bool QLxAssemblySnapshot::BuildRecord(KNxOccurrenceRef*& ref, QLxAssemblySnapshotOccurrence& record) {
  ResetForFill(record);
  if (!FillRecord(ref, record)) {
    record.occurrenceRef.Clear();
    delete std::exchange(ref, nullptr);
    return false;
  }
  GetOccurrenceFullName(record.occurrenceRef, record.fullName);
  SetReferenceKeys(record);
  return true;
}

bool QLxAssemblySnapshot::FillRecord(KNxOccurrenceRef* occurrence, QLxAssemblySnapshotOccurrence& record) {
  ULONG state = occurrence->GetStateWord();
  bool composite = occurrence->IsComposite(m_rootComponent);
  if (composite && !m_includeAssemblyOccurrences && !((state & kStateBit1) && m_includeWeldOccurrences)) return false;
  if ((state & kVirtualBit) && !m_includeVirtualOccurrences) return false;

  record.occurrenceRef = NHeRef<KNxOccurrenceRef>(occurrence);
  record.transform = occurrence->GetTransform();
  record.stateBit11 = (state & kStateBit11) != 0;
  record.passivePath = occurrence->GetPassiveOccPath();
  record.bodyOccurrence = occurrence->IsBodyOccurrence();
  if (record.bodyOccurrence && !FillBodyOccurrence(occurrence, record)) return false;

  record.hasColorOverride = m_snapshotObject->HasColorOverride(record.occurrenceRef, record.colorStyleName,
                                                               record.colorOverrideCode1, record.colorOverrideCode2);
  if (!record.hasColorOverride) record.colorStyleName = occurrence->GetColorStyleName();
  record.visible = m_snapshotObject->IsVisible(record.occurrenceRef);

  record.designViewName = m_designView;
  record.positionalRepName = m_positionalRep;
  record.composite = composite;
  record.stateBit1 = (state & kStateBit1) != 0;
  record.stateBit2 = (state & kStateBit2) != 0;
  record.isVirtual = (state & kVirtualBit) != 0;
  record.sectionable = occurrence->IsSectionable(m_rootComponent);
  record.adaptive = false;

  record.occurrencePath = occurrence->GetOccurrencePath(m_rootComponent);
  if (record.occurrencePath.IsValid() && !FillInstanceFields(record)) return false;

  if (record.name.empty()) {
    if (!record.stateBit1 && !record.stateBit2) return false;
    record.name = ZOx::LoadZOxMessage(QLxMessageIds::IDS_QL_REPORT_UNNAMED);
  }

  record.orphaned = false;
  if (!record.suppressed && !record.unresolved) {
    NHeDb* leafDatabase = occurrence->GetLeafDatabase(m_rootComponent);
    YKxSceneDoc* leafDocument = KJxDocUtil::DocumentOf(leafDatabase);
    if (!leafDatabase || !leafDocument) return false;
    record.leafDocument = leafDocument;
    record.orphaned = leafDocument->GetDocSubType() == kYKxOrphanedDocument;
  }

  static constexpr std::wstring_view kPassiveKeyLabel = L", PassiveKey=";
  const std::wstring key = KDWxPassiveOccPath::MakePassiveKey(record.passivePath);
  record.passiveName.reserve(record.name.size() + kPassiveKeyLabel.size() + key.size());
  record.passiveName.append(record.name).append(kPassiveKeyLabel).append(key);
  record.displayKey = record.passiveName;
  record.fullName = record.cachedComponentName;
  return true;
}

bool QLxAssemblySnapshot::FillBodyOccurrence(KNxOccurrenceRef* occurrence, QLxAssemblySnapshotOccurrence& record) {
  auto* body = dynamic_cast<KNxBodyOccurrenceRef*>(occurrence);
  if (!body) return false;
  record.bodyNumber = body->GetBodyNumber();
  ULONG bodyState = body->GetBodyStateWord();
  if (bodyState & kBodyResolveBit) {
    NHeRef<KNxBody> resolved = body->GetBody(m_rootComponent);
    if (!resolved.HasTarget() || !resolved->GetKernelBody()) return false;
  }
  record.surfaceBody = (bodyState & kSurfaceBodyBit) != 0;
  if (record.surfaceBody) {
    bool multiBody = false;
    ULONG multiBodyNodeId = 0;
    std::wstring featureName;
    if (GetSurfaceBodyInfo(*body, multiBody, multiBodyNodeId, featureName)) {
      record.multiBodySurface = multiBody;
      record.multiBodyNodeId = multiBodyNodeId;
      record.surfaceFeatureName = featureName;
    }
  }
  record.affectedByOverride = ApplyBodyOverride(*body, record);
  ApplyFinishColor(*body, record);
  return true;
}

bool QLxAssemblySnapshot::FillInstanceFields(QLxAssemblySnapshotOccurrence& record) {
  record.weldOccurrence = KNxOccurrenceUtil::IsWeldOccurrence(record.occurrencePath);
  if (record.weldOccurrence && !m_includeWeldOccurrences) return false;
  const auto& instances = record.occurrencePath.GetInstances();
  const NHeRef<KNxComponentInstance>& last = instances.back();
  if (!last.HasTarget() || last->IsExcluded()) return false;
  if (instances.size() > 1 && instances.front().HasTarget() && instances.front()->IsExcluded()) return false;
  // The full name, a copy of the cached component name, is set once the
  // record is complete (FillRecord).
  record.cachedComponentName = last->GetKDWxCachedCompName();
  record.name = last->GetName();
  record.suppressed = last->IsSuppressed();
  record.unresolved = last->IsUnresolved();
  record.adaptive = last->IsAnyAdaptive();
  record.componentNodeId = last->GetNodeId();
  return true;
}

bool QLxAssemblySnapshot::GetSurfaceBodyInfo(const KNxBodyOccurrenceRef& occurrence, bool& multiBody,
                                             ULONG& multiBodyNodeId, std::wstring& featureName) const {
  if (!m_rootComponent.HasTarget() || !occurrence.GetBody(m_rootComponent).HasTarget()) return false;
  NHeDb* leafDatabase = occurrence.GetLeafDatabase(m_rootComponent);
  auto* part = dynamic_cast<KYxPartDoc*>(KJxDocUtil::DocumentOf(leafDatabase));
  if (!leafDatabase || !part) return false;

  for (const NHeRef<KNxFeature>& feature : QLxSurfaceFeatureIterator(part).GetFeatures()) {
    if (!feature.HasTarget() || !feature->IsSurfaceFeature()) continue;
    NHeRef<KNxBody> output = feature->GetOutputBody();
    if (!output.HasTarget()) continue;
    NHeRef<KNxMultiBody> holder(output);
    multiBody = holder.HasTarget();
    if (multiBody) {
      if (occurrence.GetSourceNodeId() != output->GetNodeId()) continue;
      const std::vector<ULONG>& wrappers = holder->GetWrapperNodeIds();
      if (std::find(wrappers.begin(), wrappers.end(), occurrence.GetBodyNumber()) == wrappers.end()) continue;
      multiBodyNodeId = holder->GetNodeId();
      featureName = feature->GetName();
      return true;
    }
    if (occurrence.GetBodyNumber() == output->GetNodeId()) {
      featureName = feature->GetName();
      return true;
    }
  }
  return false;
}

bool QLxAssemblySnapshot::ApplyBodyOverride(const KNxBodyOccurrenceRef& occurrence,
                                            QLxAssemblySnapshotOccurrence& record) const {
  if (!m_modelingAssembly.HasTarget()) return false;
  KNxPassiveOccPath overridePath;
  NHeRef<KNxAssembly> affecting = m_modelingAssembly->IsOccurrenceAffectedByOverride(occurrence.GetPassiveOccPath(),
                                                                                     true, true, true, overridePath);
  if (!affecting.HasTarget()) return false;
  record.overridePassivePath = overridePath;
  record.overrideDocument = KJxDocUtil::DocumentOf(affecting.GetTarget());
  NHeRef<HjRxBodyOverride> bodyOverride =
      KNxOccurrenceUtil::HasBodyOverrideAlongPath(m_rootComponent, &occurrence, true);
  if (bodyOverride.HasTarget()) record.localBodyId = bodyOverride->GetLocalBodyId();
  return true;
}

bool QLxAssemblySnapshot::ApplyFinishColor(const KNxBodyOccurrenceRef& occurrence,
                                           QLxAssemblySnapshotOccurrence& record) {
  record.hasFinishColor = false;
  for (const KNxFinishEntry& entry : occurrence.GetFinishEntries()) {
    if (entry.kind != kFinishColorKind) continue;
    record.finishColorName = entry.text;
    record.finishColorValue = entry.value;
    record.hasFinishColor = true;
    break;
  }
  return record.hasFinishColor;
}
