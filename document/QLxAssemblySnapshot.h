#pragma once
// An assembly read through the host's assembly snapshot: one record
// (QLxAssemblySnapshotOccurrence) per occurrence as it looks under the chosen
// design view, positional representation and presentation.
//  1. Construct from an assembly document, an assembly or a presentation
//     document's explosion (refused, leaving no document, when the presentation
//     has no explosion set or no explosion of that name: Compute is then false).
//  2. Set switches and names; a name setter empties the records.
//  3. Compute() prepares the host's snapshot object (PrepareSnapshotObjects,
//     created once, with the entity switches of that moment) and rebuilds the
//     records over the ones they replace (their storage and text buffers are
//     written again rather than freed and allocated); read them with
//     GetOccurrences().
// The host hands each computation new occurrence-reference objects. Those the
// walk leaves out are deleted at once; those kept in records are shared by every
// snapshot holding the records (copies, assignment, SharedClone) and deleted
// when the last of them lets them go (a name setter, Compute, ClearOccurrences,
// the destructor). A record copied out then shows an empty occurrence reference.
// Derived snapshots complete each record through the two hooks, called once per
// record before it is stored. Failures are a false result, never an exception.
#include <memory>
#include <string>
#include <vector>

#include "document/QLxAssemblySnapshotOccurrence.h"
#include "document/QLxComponentSnapshot.h"
#include "document/QLxSnapshotPathEntry.h"
#include "platform/hj/HjRxAssembly.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxAssemblySnapshot.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxOccurrenceRef.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/wn/WNxAssemblySnapshot.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/QJxExplosionDoc.h"

class KNxBodyOccurrenceRef;

class QLxAssemblySnapshot : public QLxComponentSnapshot {
 public:
  using Occurrences = std::vector<QLxAssemblySnapshotOccurrence>;

  QLxAssemblySnapshot();
  QLxAssemblySnapshot(HJxAssmDoc* document, const std::wstring& designView, const std::wstring& positionalRep);
  QLxAssemblySnapshot(const NHeRef<KNxAssembly>& assembly, const std::wstring& designView,
                      const std::wstring& positionalRep);
  QLxAssemblySnapshot(QJxExplosionDoc* presentation, const std::wstring& presentationView);
  QLxAssemblySnapshot(const QLxAssemblySnapshot& other) = default;
  QLxAssemblySnapshot& operator=(const QLxAssemblySnapshot& other);
  ~QLxAssemblySnapshot() override;

  // A new snapshot assigned from this one; the caller owns it.
  QLxAssemblySnapshot* SharedClone() const;

  void SetIncludeSolids(bool include) { m_includeSolids = include; }
  void SetIncludeSurfaces(bool include) { m_includeSurfaces = include; }
  void SetIncludeMeshes(bool include) { m_includeMeshes = include; }
  void SetIncludeEntities(bool solids, bool surfaces, bool meshes);
  void SetIncludeUnresolvedOrSuppressed(bool include) { m_includeUnresolvedOrSuppressed = include; }
  void SetIncludeAssemblyOccurrences(bool include) { m_includeAssemblyOccurrences = include; }
  void SetIncludeWeldOccurrences(bool include) { m_includeWeldOccurrences = include; }
  void SetIncludeVirtualOccurrences(bool include) { m_includeVirtualOccurrences = include; }

  void SetDesignView(const std::wstring& designView) override;
  void SetPositionalRep(const std::wstring& positionalRep);
  void SetPresentationView(const std::wstring& presentationView);

  bool PrepareSnapshotObjects(bool refreshDesignView, bool refreshPositionalRep);
  bool Compute() override;

  const Occurrences& GetOccurrences() const { return m_occurrences; }
  NHeRef<KNxAssembly> GetAssembly() const { return NHeRef<KNxAssembly>(m_rootComponent); }
  NHeRef<KNxComponent> GetRootComponent() const { return m_rootComponent; }
  NHeRef<KNxAssemblySnapshot> GetAssemblySnapshot() const { return m_snapshotObject; }
  const std::wstring& GetPositionalRep() const { return m_positionalRep; }
  const std::wstring& GetPresentationView() const { return m_presentationView; }

  // Hooks for derived snapshots: the base leaves the name alone (true) and sets no keys.
  virtual bool GetOccurrenceFullName(const NHeRef<KNxOccurrenceRef>& occurrence, std::wstring& fullName);
  virtual void SetReferenceKeys(QLxAssemblySnapshotOccurrence& record);

 protected:
  void ClearOccurrences();
  void ReleaseObjects();

  std::vector<QLxSnapshotPathEntry> m_pathEntries;

 private:
  // The walk over the objects handed out, filling records in place or
  // appending them after the hooks; each answers how many it kept, their
  // objects moved to the front of `objects` and the others deleted.
  std::size_t WalkInPlace(std::vector<KNxOccurrenceRef*>& objects);
  std::size_t WalkAppending(std::vector<KNxOccurrenceRef*>& objects);
  // One occurrence's record, filled and given to the hooks; false leaves the
  // occurrence out and deletes its object (ref becomes null).
  bool BuildRecord(KNxOccurrenceRef*& ref, QLxAssemblySnapshotOccurrence& record);
  // The walk's steps for one occurrence; false leaves it out.
  bool FillRecord(KNxOccurrenceRef* occurrence, QLxAssemblySnapshotOccurrence& record);
  bool FillBodyOccurrence(KNxOccurrenceRef* occurrence, QLxAssemblySnapshotOccurrence& record);
  bool FillInstanceFields(QLxAssemblySnapshotOccurrence& record);
  bool GetSurfaceBodyInfo(const KNxBodyOccurrenceRef& occurrence, bool& multiBody, ULONG& multiBodyNodeId,
                          std::wstring& featureName) const;
  bool ApplyBodyOverride(const KNxBodyOccurrenceRef& occurrence, QLxAssemblySnapshotOccurrence& record) const;
  static bool ApplyFinishColor(const KNxBodyOccurrenceRef& occurrence, QLxAssemblySnapshotOccurrence& record);

  NHeRef<KNxComponent> m_rootComponent;
  NHeRef<HjRxAssembly> m_modelingAssembly;
  Occurrences m_occurrences;
  // A derived snapshot's previous records while Compute runs: their buffers
  // are lent to the new records, and both vectors keep their capacity from one
  // computation to the next. Never copied.
  struct SpareRecords {
    SpareRecords() = default;
    SpareRecords(const SpareRecords&) {}
    SpareRecords& operator=(const SpareRecords&) { return *this; }
    Occurrences records;
  };
  SpareRecords m_spare;
  // The occurrence-reference objects of the records, one batch per
  // computation, shared with copies.
  struct OwnedRefs {
    OwnedRefs() = default;
    OwnedRefs(const OwnedRefs&) = delete;
    OwnedRefs& operator=(const OwnedRefs&) = delete;
    ~OwnedRefs() {
      for (KNxOccurrenceRef* object : objects) delete object;
    }
    std::vector<KNxOccurrenceRef*> objects;  // null once deleted or passed on
  };
  std::shared_ptr<OwnedRefs> m_ownedRefs;
  WNxAssemblySnapshot* m_snapshotInterface = nullptr;
  NHeRef<KNxAssemblySnapshot> m_snapshotObject;
  std::wstring m_positionalRep;
  std::wstring m_presentationView;
  std::wstring m_appliedDesignView;
  std::wstring m_appliedPositionalRep;
  bool m_prepared = false;
  bool m_includeSolids = false;
  bool m_includeSurfaces = false;
  bool m_includeMeshes = false;
  bool m_includeUnresolvedOrSuppressed = false;
  bool m_includeAssemblyOccurrences = false;
  bool m_includeWeldOccurrences = false;
  bool m_includeVirtualOccurrences = false;
};
