#pragma once
// The host's reference to one occurrence of an assembly, made by its assembly
// snapshot (KNxAssemblySnapshot::GetOccurrenceRefs) for a caller that owns it
// and deletes it through the virtual destructor. It is not kept in a segment;
// references (NHeRef) to it go empty when it is deleted. The questions that
// take the root component answer only for the assembly whose snapshot made it
// (false or empty otherwise). LiveCount counts the objects alive in the process.
// Like every stored object, they and their lifelines lie side by side in
// creation order (NHeIDed).
#include <cstddef>
#include <memory>
#include <string>

#include "platform/hyge/HyGeMatrix3d.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/kn/KNxOccurrenceRefData.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeDb.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"

class KNxOccurrenceRef : public NHeIDed {
 public:
  explicit KNxOccurrenceRef(std::shared_ptr<const KNxOccurrenceRefData> data);
  ~KNxOccurrenceRef() override;

  ULONG GetStateWord() const { return m_data->stateWord; }
  bool IsComposite(const NHeRef<KNxComponent>& root) const { return IsOf(root) && m_data->composite; }
  bool IsSectionable(const NHeRef<KNxComponent>& root) const { return IsOf(root) && m_data->sectionable; }
  const HyGeMatrix3d& GetTransform() const { return m_data->transform; }
  const KNxPassiveOccPath& GetPassiveOccPath() const { return m_data->passivePath; }
  bool IsBodyOccurrence() const { return m_data->bodyOccurrence; }
  // The path as the snapshot listed it, not a copy; empty for another root.
  const KNxOccurrencePath& GetOccurrencePath(const NHeRef<KNxComponent>& root) const {
    static const KNxOccurrencePath none;
    return IsOf(root) ? m_data->path : none;
  }
  NHeDb* GetLeafDatabase(const NHeRef<KNxComponent>& root) const;
  const std::wstring& GetColorStyleName() const { return m_data->colorStyleName; }

  // What the snapshot that made it knows of the occurrence.
  const KNxOccurrenceRefData& GetData() const { return *m_data; }
  static long LiveCount();

 protected:
  bool IsOf(const NHeRef<KNxComponent>& root) const { return root.HasTarget() && root == m_data->root; }

 private:
  std::shared_ptr<const KNxOccurrenceRefData> m_data;
};
