#pragma once
// The design-data library's occurrence helpers.
//  - IsWeldOccurrence(path): the path ends at a weld instance (one a test marks,
//    standin::SetWeldInstance, KnControls.h).
//  - GetPath(path): the passive path of the occurrence (its instances' keys).
//  - HasBodyOverrideAlongPath(root, body occurrence, flag): the body override
//    that the root's modeling assembly (HjRx::GetAssembly of the root's
//    document) records for the occurrence's passive path; empty when none.
#include "platform/hj/HjRxBodyOverride.h"
#include "platform/kn/KNxComponent.h"
#include "platform/kn/KNxComponentInstance.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/nhe/NHeRef.h"

class KNxBodyOccurrenceRef;

namespace KNxOccurrenceUtil {
bool IsWeldOccurrence(const KNxOccurrencePath& path);
inline KNxPassiveOccPath GetPath(const KNxOccurrencePath& path) { return path.MakePassiveOccPath(); }
NHeRef<HjRxBodyOverride> HasBodyOverrideAlongPath(const NHeRef<KNxComponent>& root,
                                                  const KNxBodyOccurrenceRef* occurrence, bool flag);
}  // namespace KNxOccurrenceUtil
