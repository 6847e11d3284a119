#pragma once
// The framework's text helpers on paths.
//  - WindowsStyleNativePath: the path with every '/' turned into '\'; nothing
//    else changes (no case folding, no collapsing of separators).
#include "platform/zep/UTF16String.h"

namespace ZEP {

class StringUtil {
 public:
  static UTF16String WindowsStyleNativePath(const UTF16String& path) {
    std::u16string units = path.str();
    for (char16_t& unit : units)
      if (unit == u'/') unit = u'\\';
    return UTF16String(std::move(units));
  }
};

}  // namespace ZEP
