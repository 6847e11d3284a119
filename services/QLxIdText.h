#pragma once
// The text pieces of persistent ids, shared by QLxZEPUtils and QLxIdUtils. For
// use inside the library only.
#include <cstdint>

#include "platform/zep/UTF8String.h"

namespace QLxIdText {

// The number in signed decimal ("%d").
ZEP::UTF8String Decimal(std::int32_t value);
// The text with ASCII letters upper-cased; every other byte kept.
ZEP::UTF8String Upper(const ZEP::UTF8String& text);

}  // namespace QLxIdText
