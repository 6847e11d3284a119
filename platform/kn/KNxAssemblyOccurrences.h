#pragma once
// The host's knowledge of an assembly's occurrences, in the order its assembly
// snapshot lists them; a test fills it (standin::AddOccurrence). Kept per
// assembly by creation serial, dropped at standin::Reset.
#include <memory>
#include <vector>

#include "platform/kn/KNxAssembly.h"
#include "platform/kn/KNxOccurrenceRefData.h"

namespace KNxAssemblyOccurrences {
using List = std::vector<std::shared_ptr<KNxOccurrenceRefData>>;
// The assembly's list; null for an assembly without one unless `create`.
List* Of(const KNxAssembly* assembly, bool create = false);
}  // namespace KNxAssemblyOccurrences
