#pragma once
// An assembly document's assembly-snapshot service (YKx::InterfaceSet,
// ZOxGuidForWNxAssemblySnapshot). How a caller drives it:
//  1. IsAvailable(): whether the host offers snapshots now (true unless a test
//     says otherwise);
//  2. Create(segment, root, solids, surfaces, meshes): a new KNxAssemblySnapshot
//     in the segment, which owns it; null for a null segment or root;
//  3. Compute(snapshot, partition, include unresolved or suppressed): lists the
//     root's occurrences (KNxAssemblyOccurrences) in order: a body occurrence
//     only when the snapshot includes its kind (surface: bit 0x4000000 of its
//     body state word; solid otherwise; the stand-in has no meshes), and one
//     whose last instance is suppressed or unresolved only with the flag;
//  4. ApplyDesignView(snapshot, name, id, value): records the view as applied.
// Each is journaled "WNxAssemblySnapshot::<call> ..." and fails as
// "WNxAssemblySnapshot::<call>" (null, or an error result after posting a host
// message). BodyNodeOf(passive path, kernel body) gives the body of that
// occurrence of the document's assembly whose kernel body it is (empty: none).
#include <string>

#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/zox/ZOxGUID.h"
#include "platform/zox/ZOxResult.h"

inline constexpr ZOxGUID ZOxGuidForWNxAssemblySnapshot = {
    0x7A35D0E4, 0x2C18, 0x4B6F, {0x81, 0x5A, 0x0E, 0x93, 0x6C, 0x2F, 0xB4, 0x77}};

class KNxAssembly;
class KNxAssemblySnapshot;
class KNxBody;
class NHeSegment;
class PYxPartition;
class YKxSceneDoc;

class WNxAssemblySnapshot {
 public:
  explicit WNxAssemblySnapshot(YKxSceneDoc* document) : m_document(document) {}

  bool IsAvailable() const { return m_available; }
  void SetAvailable(bool available) { m_available = available; }

  KNxAssemblySnapshot* Create(NHeSegment* segment, const NHeRef<KNxAssembly>& root, bool solids, bool surfaces,
                              bool meshes) const;
  ZOxResult Compute(KNxAssemblySnapshot* snapshot, PYxPartition* partition, bool includeUnresolvedOrSuppressed) const;
  ZOxResult ApplyDesignView(KNxAssemblySnapshot* snapshot, const std::wstring& name, const ZOxGUID& id,
                            int value) const;
  NHeRef<KNxBody> BodyNodeOf(const KNxPassiveOccPath& path, const PYxBODY& body) const;

 private:
  YKxSceneDoc* m_document;
  bool m_available = true;
};
