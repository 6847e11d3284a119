/*
 * Builds a snapshot from one of three sources, copies it with its shared objects, and drops
 * records whose names no longer hold. The constructors only note a document and names; the host's
 * objects are made later, when Compute calls PrepareSnapshotObjects. The name setters empty the
 * records before storing the new name, and the next Compute finds the change by comparing it with
 * the name applied last.
 */
#include "document/QLxAssemblySnapshot.h"

#include "platform/yk/KJxDocUtil.h"

QLxAssemblySnapshot::QLxAssemblySnapshot() = default;

// Weld and virtual occurrences are included from the start here, while solids, surfaces and meshes
// stay off until a setter turns them on.
QLxAssemblySnapshot::QLxAssemblySnapshot(HJxAssmDoc* document, const std::wstring& designView,
                                         const std::wstring& positionalRep)
    : QLxComponentSnapshot(document, designView),
      m_positionalRep(positionalRep),
      m_includeWeldOccurrences(true),
      m_includeVirtualOccurrences(true) {}

// Only the assembly's document is kept; PrepareSnapshotObjects takes the root component from that
// document again.
QLxAssemblySnapshot::QLxAssemblySnapshot(const NHeRef<KNxAssembly>& assembly, const std::wstring& designView,
                                         const std::wstring& positionalRep)
    : QLxComponentSnapshot(KJxDocUtil::DocumentOf(assembly.GetTarget()), designView),
      m_positionalRep(positionalRep),
      m_includeWeldOccurrences(true),
      m_includeVirtualOccurrences(true) {}

QLxAssemblySnapshot::QLxAssemblySnapshot(QJxExplosionDoc* presentation, const std::wstring& presentationView)
    : m_presentationView(presentationView) {
  // Without the explosion set, or without that explosion, there is nothing to
  // show: the snapshot keeps no document and Compute answers false.
  QJxExplosionSet* explosions = presentation ? presentation->GetExplosionSet() : nullptr;
  const QJxExplosion* explosion = explosions ? explosions->FindExplosion(presentationView) : nullptr;
  if (!explosion) return;
  // The explosion, not the caller, decides the design view and the positional representation. The
  // base was built without a document, so it is set here.
  m_designView = explosion->designViewName;
  m_positionalRep = explosion->positionalRepName;
  m_document = KJxDocUtil::DocumentOf(explosion->rootAssembly.GetTarget());
}

QLxAssemblySnapshot& QLxAssemblySnapshot::operator=(const QLxAssemblySnapshot& other) {
  // Without this test, assigning a snapshot to itself would clear the very records it is about to
  // copy.
  if (this == &other) return *this;
  ClearOccurrences();
  QLxComponentSnapshot::operator=(other);
  m_rootComponent = other.m_rootComponent;
  m_modelingAssembly = other.m_modelingAssembly;
  m_occurrences = other.m_occurrences;
  // Copies the shared pointer, not the objects, so the occurrence references in the copied records
  // stay valid while either snapshot holds the batch.
  m_ownedRefs = other.m_ownedRefs;
  m_snapshotInterface = other.m_snapshotInterface;
  m_snapshotObject = other.m_snapshotObject;
  m_pathEntries = other.m_pathEntries;
  m_positionalRep = other.m_positionalRep;
  m_presentationView = other.m_presentationView;
  // The applied names and m_prepared tell what has been done to the host object taken over above,
  // so they must travel with it: PrepareSnapshotObjects relies on them to skip work.
  m_appliedDesignView = other.m_appliedDesignView;
  m_appliedPositionalRep = other.m_appliedPositionalRep;
  m_prepared = other.m_prepared;
  m_includeSolids = other.m_includeSolids;
  m_includeSurfaces = other.m_includeSurfaces;
  m_includeMeshes = other.m_includeMeshes;
  m_includeUnresolvedOrSuppressed = other.m_includeUnresolvedOrSuppressed;
  m_includeAssemblyOccurrences = other.m_includeAssemblyOccurrences;
  m_includeWeldOccurrences = other.m_includeWeldOccurrences;
  m_includeVirtualOccurrences = other.m_includeVirtualOccurrences;
  return *this;
}

QLxAssemblySnapshot::~QLxAssemblySnapshot() { ClearOccurrences(); }

QLxAssemblySnapshot* QLxAssemblySnapshot::SharedClone() const {
  auto* clone = new QLxAssemblySnapshot();
  *clone = *this;
  return clone;
}

void QLxAssemblySnapshot::SetIncludeEntities(bool solids, bool surfaces, bool meshes) {
  m_includeSolids = solids;
  m_includeSurfaces = surfaces;
  m_includeMeshes = meshes;
}

void QLxAssemblySnapshot::SetDesignView(const std::wstring& designView) {
  ClearOccurrences();
  QLxComponentSnapshot::SetDesignView(designView);
}

void QLxAssemblySnapshot::SetPositionalRep(const std::wstring& positionalRep) {
  ClearOccurrences();
  m_positionalRep = positionalRep;
}

void QLxAssemblySnapshot::SetPresentationView(const std::wstring& presentationView) {
  ClearOccurrences();
  m_presentationView = presentationView;
  // Marks the section as not valid until PrepareSnapshotObjects reads it again, which needs a
  // design view name that is not empty.
  m_section.valid = false;
}

// The name stays the cached component name that FillRecord put there; BuildRecord does not look at
// the answer.
bool QLxAssemblySnapshot::GetOccurrenceFullName(const NHeRef<KNxOccurrenceRef>& /*occurrence*/,
                                                std::wstring& /*fullName*/) {
  return true;
}

void QLxAssemblySnapshot::SetReferenceKeys(QLxAssemblySnapshotOccurrence& /*record*/) {}

void QLxAssemblySnapshot::ClearOccurrences() {
  ReleaseObjects();
  m_occurrences.clear();
}

// Kept apart from ClearOccurrences because Compute lets the objects go but keeps the records, to
// write the new ones over them.
void QLxAssemblySnapshot::ReleaseObjects() {
  // Each object goes when the last snapshot sharing it lets it go.
  m_ownedRefs.reset();
}
