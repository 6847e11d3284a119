/*
 * Builds an assembly snapshot in steps that share one KNxAssemblySnapshot: Create makes it in the
 * caller's segment, Compute fills it from the occurrences listed for its root, and ApplyDesignView
 * puts a view name on it. These three record their journal line before they test for failure, so a
 * refused call is journaled too. BodyNodeOf needs no snapshot and searches the occurrences of the
 * document's own assembly.
 */
#include "platform/wn/WNxAssemblySnapshot.h"

#include "platform/kernel/PYxPartition.h"
#include "platform/kn/KNxAssemblyOccurrences.h"
#include "platform/kn/KNxAssemblySnapshot.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/zox/ZOxResultMessageParent.h"

namespace {
// These names must stay equal to the strings the methods below pass to ShouldFail.
const standin::detail::FailurePoint g_fails{"WNxAssemblySnapshot::Create", "WNxAssemblySnapshot::Compute",
                                            "WNxAssemblySnapshot::ApplyDesignView"};
// The host's error and the message it posts with it.
constexpr DWORD kSnapshotError = 0xE04B0F01;

std::string flag(bool value) { return value ? "1" : "0"; }

ZOxResult failed(const char* call) {
  ZOxResultMessageParent::Post(kSnapshotError);
  return ZOxResult(kSnapshotError, call, 0);
}

// The body kind is tested first, so includeUnresolved cannot bring back a body of an excluded
// kind. A state word of 0x4000001 has the surface bit and asks IncludesSurfaces; 0x1 lacks it and
// asks IncludesSolids.
bool listed(const KNxOccurrenceRefData& data, const KNxAssemblySnapshot& snapshot, bool includeUnresolved) {
  if (data.bodyOccurrence) {
    bool surface = (data.bodyStateWord & 0x4000000u) != 0;
    if (surface ? !snapshot.IncludesSurfaces() : !snapshot.IncludesSolids()) return false;
  }
  // Only the last instance is asked, so a suppressed instance higher in the path does not drop the
  // entry here. A path that is empty, or whose last instance is gone, stays listed.
  const auto& instances = data.path.GetInstances();
  if (!includeUnresolved && !instances.empty() && instances.back().HasTarget() &&
      (instances.back()->IsSuppressed() || instances.back()->IsUnresolved()))
    return false;
  return true;
}
}  // namespace

KNxAssemblySnapshot* WNxAssemblySnapshot::Create(NHeSegment* segment, const NHeRef<KNxAssembly>& root, bool solids,
                                                 bool surfaces, bool meshes) const {
  standin::detail::Record("WNxAssemblySnapshot::Create " + flag(solids) + " " + flag(surfaces) + " " + flag(meshes));
  if (standin::detail::ShouldFail("WNxAssemblySnapshot::Create") || !segment || !root.HasTarget()) return nullptr;
  return segment->Create<KNxAssemblySnapshot>(root, solids, surfaces, meshes);
}

ZOxResult WNxAssemblySnapshot::Compute(KNxAssemblySnapshot* snapshot, PYxPartition* partition,
                                       bool includeUnresolvedOrSuppressed) const {
  standin::detail::Record("WNxAssemblySnapshot::Compute " + flag(includeUnresolvedOrSuppressed));
  if (standin::detail::ShouldFail("WNxAssemblySnapshot::Compute") || !snapshot || !partition)
    return failed("WNxAssemblySnapshot::Compute");
  // Collected apart and handed over in one call. A root without an occurrence list gives the
  // snapshot an empty set and still counts as success.
  KNxAssemblySnapshot::Entries entries;
  if (const KNxAssemblyOccurrences::List* list = KNxAssemblyOccurrences::Of(snapshot->GetRoot().GetTarget())) {
    entries.reserve(list->size());
    for (const auto& data : *list)
      if (listed(*data, *snapshot, includeUnresolvedOrSuppressed)) entries.push_back(data);
  }
  snapshot->SetEntries(std::move(entries));
  return ZOxResult();
}

ZOxResult WNxAssemblySnapshot::ApplyDesignView(KNxAssemblySnapshot* snapshot, const std::wstring& name,
                                               const ZOxGUID& /*id*/, int /*value*/) const {
  standin::detail::Record("WNxAssemblySnapshot::ApplyDesignView " + standin::detail::Narrow(name));
  if (standin::detail::ShouldFail("WNxAssemblySnapshot::ApplyDesignView") || !snapshot)
    return failed("WNxAssemblySnapshot::ApplyDesignView");
  snapshot->SetAppliedDesignView(name);
  return ZOxResult();
}

NHeRef<KNxBody> WNxAssemblySnapshot::BodyNodeOf(const KNxPassiveOccPath& path, const PYxBODY& body) const {
  // The cast gives null for a document of another kind, which ends in an empty reference below.
  auto* assemblyDoc = dynamic_cast<HJxAssmDoc*>(m_document);
  const KNxAssemblyOccurrences::List* list =
      assemblyDoc ? KNxAssemblyOccurrences::Of(assemblyDoc->GetAssembly().GetTarget()) : nullptr;
  if (!list || !body) return {};
  for (const auto& data : *list)
    if (data->bodyOccurrence && data->passivePath == path && data->body.HasTarget() &&
        data->body->GetKernelBody() == body)
      return data->body;
  return {};
}
