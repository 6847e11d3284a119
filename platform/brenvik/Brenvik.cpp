/*
 * Keeps two tables keyed by object serials: one from a representation to its collector, one from a
 * collector and component to a file path. The standin functions write them, the Brenvik functions
 * read them, and the reset hook empties both. A lookup that finds nothing gives an empty value,
 * not an error.
 */
#include "platform/brenvik/Brenvik.h"

#include <cstdint>
#include <map>
#include <utility>

#include "platform/standin/Controls.h"
#include "platform/standin/KnControls.h"

namespace {

struct Associations {
  // representation serial -> its collector
  std::map<std::uint64_t, NHeRef<KNxAssociativeCollector>> collectors;
  // (collector serial, component serial) -> imported file path
  std::map<std::pair<std::uint64_t, std::uint64_t>, std::wstring> importedPaths;
};

Associations& associations() {
  // Built on first use, so it is ready even when another file's static initializer calls in early.
  static Associations a;
  return a;
}

// Assigning a whole new struct also resets any table added to it later.
standin::detail::ResetHook g_reset([] { associations() = Associations(); });

}  // namespace

namespace Brenvik {

NHeRef<KNxAssociativeCollector> GetAssociativeCollector(KDWxRep* rep) {
  if (!rep) return {};
  auto it = associations().collectors.find(rep->GetSerial());
  return it == associations().collectors.end() ? NHeRef<KNxAssociativeCollector>() : it->second;
}

std::wstring GetAssoicativeImportedComponentFilePath(const NHeRef<KNxAssociativeCollector>& collector,
                                                     const NHeRef<KNxComponent>& component) {
  if (!collector.HasTarget() || !component.HasTarget()) return {};
  // The key order is collector, then component, as in SetImportedComponentFilePath; swapping one
  // side would make lookups miss.
  auto it = associations().importedPaths.find({collector.GetSerial(), component.GetSerial()});
  return it == associations().importedPaths.end() ? std::wstring() : it->second;
}

}  // namespace Brenvik

namespace standin {

void SetAssociativeCollector(KDWxRep* rep, KNxAssociativeCollector* collector) {
  if (rep) associations().collectors[rep->GetSerial()] = NHeRef<KNxAssociativeCollector>(collector);
}

void SetImportedComponentFilePath(KNxAssociativeCollector* collector, KNxComponent* component,
                                  const std::wstring& path) {
  if (collector && component)
    associations().importedPaths[{collector->GetSerial(), component->GetSerial()}] = path;
}

}  // namespace standin
