/*
 * Builds both texts through std::string; upper-casing works on single bytes without a locale, so
 * multibyte UTF-8 sequences pass unchanged.
 */
#include "services/QLxIdText.h"

#include <string>

namespace QLxIdText {

ZEP::UTF8String Decimal(std::int32_t value) { return ZEP::UTF8String(std::to_string(value)); }

ZEP::UTF8String Upper(const ZEP::UTF8String& text) {
  std::string bytes = text.str();
  for (char& c : bytes)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ZEP::UTF8String(std::move(bytes));
}

}  // namespace QLxIdText
