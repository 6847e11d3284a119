#pragma once
// Hashes of the framework's texts, for unordered containers keyed by object
// ids or paths where no order is observed.
#include <functional>
#include <string_view>

#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

struct QLxZEPStringHash {
  std::size_t operator()(const ZEP::UTF8String& text) const { return std::hash<std::string_view>{}(text.view()); }
  std::size_t operator()(const ZEP::UTF16String& text) const {
    return std::hash<std::u16string_view>{}(text.view());
  }
};
