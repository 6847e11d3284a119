#pragma once
// The framework's PMI extension-data library in one include: the extension
// data kinds of namespace ZEP::PMI3DAExtensionData, each in its own header.
#include "platform/zep/AnnotationLabelExtensionData.h"
