#pragma once
// The host's snapshot of an assembly (made by the assembly-snapshot service,
// WNxAssemblySnapshot): the occurrences it computed, its state ids by state
// type, and what it reports of each occurrence (colour override with both
// codes, visibility). It keeps what was computed until the next computation.
// Each GetOccurrenceRefs call makes new occurrence-reference objects, in the
// stored order (null for an empty reference), that the caller owns and
// deletes; the snapshot keeps no pointer to them. The objects keep the list
// they were made from alive, not each entry apart, so that making and deleting
// them does not touch the entries.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxObject.h"
#include "platform/kn/KNxOccurrenceRef.h"
#include "platform/kn/KNxOccurrenceRefData.h"
#include "platform/nhe/NHeRef.h"
#include "platform/zox/ZOxGUID.h"

class KNxAssemblySnapshot : public KNxObject {
 public:
  KNxAssemblySnapshot(const NHeRef<KNxAssembly>& root, bool solids, bool surfaces, bool meshes)
      : m_root(root), m_solids(solids), m_surfaces(surfaces), m_meshes(meshes) {}

  const NHeRef<KNxAssembly>& GetRoot() const { return m_root; }
  bool IncludesSolids() const { return m_solids; }
  bool IncludesSurfaces() const { return m_surfaces; }
  bool IncludesMeshes() const { return m_meshes; }

  void SetStateId(int stateType, const ZOxGUID& id) { m_stateIds[stateType] = id; }
  // The id of the state type; nil when none was set.
  ZOxGUID GetStateId(int stateType) const;

  std::vector<KNxOccurrenceRef*> GetOccurrenceRefs() const;
  bool HasColorOverride(const NHeRef<KNxOccurrenceRef>& occurrence, std::wstring& styleName, LONG& code1,
                        LONG& code2) const;
  bool IsVisible(const NHeRef<KNxOccurrenceRef>& occurrence) const;

  // The service's side: what was computed, in order.
  using Entries = std::vector<std::shared_ptr<const KNxOccurrenceRefData>>;
  void SetEntries(Entries entries);
  const Entries& GetEntries() const { return m_listed->entries; }
  void SetAppliedDesignView(const std::wstring& name) { m_appliedDesignView = name; }
  const std::wstring& GetAppliedDesignView() const { return m_appliedDesignView; }

 private:
  NHeRef<KNxAssembly> m_root;
  bool m_solids;
  bool m_surfaces;
  bool m_meshes;
  std::map<int, ZOxGUID> m_stateIds;
  // The entries with the kind of object each one makes, shared with the objects.
  enum class Kind : unsigned char { Empty, Plain, Body };
  struct Listed {
    Entries entries;
    std::vector<Kind> kinds;
  };
  std::shared_ptr<const Listed> m_listed = std::make_shared<const Listed>();
  std::wstring m_appliedDesignView;
};
