#pragma once
// The modeling side of an assembly document (HjRx::GetAssembly): which
// occurrences an override of some assembly affects, by passive path.
//  - IsOccurrenceAffectedByOverride(path, ...): the affecting assembly (empty
//    when none) and the passive path reported with the override; the three
//    flags are the host's.
//  - GetBodyOverride(path): the body override recorded for the occurrence.
// A test records the overrides (AddOverride); it owns nothing.
#include <map>

#include "platform/hj/HjRxBodyOverride.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"

class HjRxAssembly : public NHeIDed {
 public:
  NHeRef<KNxAssembly> IsOccurrenceAffectedByOverride(const KNxPassiveOccPath& path, bool first, bool second,
                                                     bool third, KNxPassiveOccPath& overridePath) const;
  NHeRef<HjRxBodyOverride> GetBodyOverride(const KNxPassiveOccPath& path) const;

  void AddOverride(const KNxPassiveOccPath& path, const NHeRef<KNxAssembly>& affecting,
                   const KNxPassiveOccPath& overridePath, const NHeRef<HjRxBodyOverride>& bodyOverride) {
    m_overrides[path] = {affecting, overridePath, bodyOverride};
  }

 private:
  struct Override {
    NHeRef<KNxAssembly> affecting;
    KNxPassiveOccPath overridePath;
    NHeRef<HjRxBodyOverride> bodyOverride;
  };
  std::map<KNxPassiveOccPath, Override> m_overrides;
};
