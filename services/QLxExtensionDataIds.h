#pragma once
// The framework's extension-data kinds that the module's framework consumers
// ask for: six kind ids always taken together, in a fixed order, and for the XML
// consumer the framework's annotation-label kind after them. Built at static
// initialisation.
#include <vector>

#include "platform/zep/UTF8String.h"

namespace QLxExtensionDataIds {

// The six kinds, in order.
const std::vector<ZEP::UTF8String>& FrameworkKinds();
// The six kinds and the annotation-label kind.
std::vector<ZEP::UTF8String> XmlConsumerKinds();

}  // namespace QLxExtensionDataIds
