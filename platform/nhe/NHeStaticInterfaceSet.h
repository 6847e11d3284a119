#pragma once
// The object store's set of static interfaces: host services that are found by
// interface id instead of being reached through an object (for example the
// dimension-text utility, WNxDimTextUtil). The host registers each service once
// per process; callers ask for it and cast it to the interface they expect:
//   auto* util = dynamic_cast<WNxDimTextUtil*>(NHeStaticInterfaceSet::GetInterface(id));
// The services stay owned by their registrars.
#include "platform/zox/ZOxGUID.h"

class NHeStaticInterface {
 public:
  virtual ~NHeStaticInterface();
};

namespace NHeStaticInterfaceSet {

// The service registered under the id; null when there is none. Fails (null) as
// "NHeStaticInterfaceSet::GetInterface".
NHeStaticInterface* GetInterface(const ZOxGUID& id);
// Registers (or, with null, removes) the service of an id.
void RegisterInterface(const ZOxGUID& id, NHeStaticInterface* service);

}  // namespace NHeStaticInterfaceSet
