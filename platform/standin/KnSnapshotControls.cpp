/*
 * Fills an assembly with the occurrence records that a snapshot is computed from.
 * NewSnapshotAssembly prepares the document, NewOccurrenceInstance makes the links of a path, and
 * AddOccurrence turns a path into a record at the end of the assembly's list. BuildOccurrences
 * repeats the last two steps in bulk and sets the record fields itself.
 */
#include <memory>

#include "platform/hj/HjRx.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxAssemblyOccurrences.h"
#include "platform/standin/HjControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/WnControls.h"
#include "platform/wn/WNxAssembly.h"
#include "platform/wn/WNxAssemblySnapshot.h"
#include "platform/yk/HJxAssmDoc.h"

namespace standin {

namespace detail {
struct DocSnapshotAccess {
  static void SetComponent(YKxSceneDoc* document, KNxComponent* component) {
    document->m_component = NHeRef<KNxComponent>(component);
  }
};
}  // namespace detail

KNxAssembly* NewSnapshotAssembly(HJxAssmDoc* document) {
  if (!document) return nullptr;
  auto* assembly = document->GetSegment()->Create<KNxAssembly>();
  detail::DocSnapshotAccess::SetComponent(document, assembly);
  SetAssemblyServices(document, true, true);
  ModelingAssembly(document);
  return assembly;
}

KNxComponentInstance* NewOccurrenceInstance(KNxAssembly* assembly, ULONG nodeId, const std::wstring& name,
                                            const std::wstring& cachedName) {
  if (!assembly) return nullptr;
  auto* instance = assembly->GetSegment()->Create<KNxComponentInstance>(NHeRef<KNxFileInstance>(), nodeId);
  instance->SetName(name);
  instance->SetKDWxCachedCompName(cachedName);
  return instance;
}

KNxOccurrenceRefData& AddOccurrence(KNxAssembly* assembly, std::vector<KNxComponentInstance*> path,
                                    YKxSceneDoc* leafDocument) {
  // Gives the function something to refer to when there is no list. It is cleared on each such
  // call, so values written to it earlier don't carry over, and it never joins a list.
  static KNxOccurrenceRefData none;
  KNxAssemblyOccurrences::List* list = KNxAssemblyOccurrences::Of(assembly, true);
  if (!list) return none = {};
  auto data = std::make_shared<KNxOccurrenceRefData>();
  data->root = NHeRef<KNxComponent>(assembly);
  std::vector<NHeRef<KNxComponentInstance>> instances(path.begin(), path.end());
  data->path = KNxOccurrencePath(std::move(instances));
  // Derived from data->path, so the path has to be filled first.
  data->passivePath = data->path.MakePassiveOccPath();
  data->leafDocument = NHeRef<YKxSceneDoc>(leafDocument);
  list->push_back(data);
  // The list holds shared pointers, so this reference stays good when later additions make the
  // list grow.
  return *data;
}

void AddEmptyOccurrence(KNxAssembly* assembly) {
  if (KNxAssemblyOccurrences::List* list = KNxAssemblyOccurrences::Of(assembly, true)) {
    auto data = std::make_shared<KNxOccurrenceRefData>();
    // The entry is a real record with a flag, not a null pointer.
    data->empty = true;
    list->push_back(data);
  }
}

void BuildOccurrences(KNxAssembly* assembly, std::size_t count, const std::vector<KYxPartDoc*>& parts,
                      std::size_t shareEvery) {
  if (!assembly || parts.empty()) return;
  // Reserving up front avoids regrowing the list while the loop appends.
  KNxAssemblyOccurrences::Of(assembly, true)->reserve(count);
  std::vector<KNxBody*> bodies;
  // One body per part document, kept at the same index as its part; all occurrences of that part
  // share it.
  for (KYxPartDoc* part : parts) {
    auto* body = part->GetSegment()->Create<KNxBody>(1, part);
    body->SetKernelBody(part->GetPartition()->NewBody());
    bodies.push_back(body);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Ids start at 1, so i = 0 gives "Occurrence:1".
    auto id = static_cast<ULONG>(i + 1);
    std::wstring name = L"Occurrence:" + std::to_wstring(id);
    KNxComponentInstance* instance = NewOccurrenceInstance(assembly, id, name, name);
    // Parts are dealt in turn: with two parts, i = 0, 2, 4 take the first and i = 1, 3, 5 the
    // second.
    std::size_t which = i % parts.size();
    KNxOccurrenceRefData& data = AddOccurrence(assembly, {instance}, parts[which]);
    data.sectionable = true;
    data.colorStyleName = L"Default";
    // Hits i = 9, 19, 29, so a count of 25 gives 2 composites and 23 body occurrences. The
    // continue leaves their body fields at the defaults.
    if (i % 10 == 9) {
      data.composite = true;
      data.stateWord = 0x2;
      continue;
    }
    data.bodyOccurrence = true;
    data.bodyNumber = 1;
    data.bodyStateWord = 0x2;
    data.body = NHeRef<KNxBody>(bodies[which]);
    // Zero switches sharing off and also keeps the modulo from dividing by zero. With shareEvery
    // 4, i = 0, 4, 8 get the override and the finish.
    if (shareEvery && i % shareEvery == 0) {
      data.hasColorOverride = true;
      data.overrideStyleName = L"Red";
      data.overrideCode1 = 1;
      data.finishes.push_back({0xFF0000u, 0, L"Gloss"});
    }
  }
}

}  // namespace standin
