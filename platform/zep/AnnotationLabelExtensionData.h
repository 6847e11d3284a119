#pragma once
// The framework's PMI extension data that carries an annotation's label.
// Consumers ask for extension-data kinds by their type ids; this kind's id is
// kExtensionDataTypeId, a GUID text (36 characters, upper case, with dashes).
// The id is built at compile time, so code may read it during its own static
// initialisation.
#include "platform/zep/UTF8String.h"

namespace ZEP::PMI3DAExtensionData {

class AnnotationLabelExtensionData {
 public:
  static const UTF8String kExtensionDataTypeId;
};

}  // namespace ZEP::PMI3DAExtensionData
