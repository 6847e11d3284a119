#pragma once
// The host's view utilities.
//  - GetStyleByAnyName(collection, name): the first style of the collection,
//    its own styles and then its library's, that has the name as its name or
//    as its internal name (exactly); empty for a null collection, an empty
//    name or when none has it.
#include <string>

#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxStyle.h"

class YKxStylesCollection;

namespace HVxUtil {
NHeRef<YKxStyle> GetStyleByAnyName(const YKxStylesCollection* collection, const std::wstring& name);
}
