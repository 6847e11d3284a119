/*
 * Defines the type id; constinit makes the compiler reject any run-time initialisation.
 */
#include "platform/zep/AnnotationLabelExtensionData.h"

namespace ZEP::PMI3DAExtensionData {

constinit const UTF8String AnnotationLabelExtensionData::kExtensionDataTypeId{
    UTF8String::kConstant, "5C3E8A41-9D27-4F6B-B0E2-7A14C9D3F865"};

}  // namespace ZEP::PMI3DAExtensionData
