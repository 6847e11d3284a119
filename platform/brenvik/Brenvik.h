#pragma once
// The host's common-modeling library, as far as associative imports go: the
// collector of a file representation and the file each of its imported
// components came from. The answers are what the test controls recorded
// (standin::SetAssociativeCollector, standin::SetImportedComponentFilePath).
#include <string>

#include "platform/kdw/KDWxRep.h"
#include "platform/kn/KNxAssociativeCollector.h"
#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeRef.h"

namespace Brenvik {

// Empty when the representation is null or has no associative collector.
NHeRef<KNxAssociativeCollector> GetAssociativeCollector(KDWxRep* rep);

// The file path the component was imported from through that collector; empty
// when either is empty or the collector did not import the component. (The
// library's own spelling of the name is kept.)
std::wstring GetAssoicativeImportedComponentFilePath(const NHeRef<KNxAssociativeCollector>& collector,
                                                     const NHeRef<KNxComponent>& component);

}  // namespace Brenvik
