#pragma once
// The modeling side of an assembly document (HjRx::GetAssembly): which
// occurrences an override of some assembly affects, by passive path.
//  - IsOccurrenceAffectedByOverride(path, ...): the affecting assembly (empty
//    when none) and the passive path reported with the override; the three
//    flags are the host's.
//  - GetBodyOverride(path): the body override recorded for the occurrence.
//  - GetBodies(path, first, second): the wrapped kernel bodies of the
//    occurrence, in the order a test added them (AddBodies); the flags are
//    the host's. The list is the assembly's own, read in place: it stays as
//    it is until bodies are added to that occurrence. Journaled
//    "HjRxAssembly::GetBodies <keys>"; empty as "HjRxAssembly::GetBodies".
// A test records the overrides (AddOverride); it owns nothing.
#include <map>
#include <vector>

#include "platform/hj/HjRxBodyOverride.h"
#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeQueltEntityWrapper.h"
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

 public:
  const std::vector<NHeQueltEntityWrapper>& GetBodies(const KNxPassiveOccPath& path, bool first,
                                                      bool second) const;
  void AddBodies(const KNxPassiveOccPath& path, std::vector<NHeQueltEntityWrapper> bodies) {
    auto& listed = m_bodies[path];
    listed.insert(listed.end(), bodies.begin(), bodies.end());
  }

 private:
  std::map<KNxPassiveOccPath, std::vector<NHeQueltEntityWrapper>> m_bodies;
};
