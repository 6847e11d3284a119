#pragma once
// The unit texts of the material JSON and the asset library's unit codes they
// stand for, both ways ("in", "ft", "mi", "yard", "m", "cm", "mm", "km").
// The map is one of the module's statics (module/QLxModuleStatics.cpp): empty
// when the module loads, filled on first use, destroyed at unload.
#include <cstdint>
#include <map>

#include "platform/talvoran/UTF8String.h"

class QLxJsonUnitMap {
 public:
  using UTF8String = talvoran::platform::core::string::UTF8String;

  // 0 for an empty or unknown text.
  static std::int32_t CodeOf(const UTF8String& text);
  // Empty for a code without a text.
  static UTF8String TextOf(std::int32_t code);
  // The map itself, filled.
  static const std::map<UTF8String, std::int32_t>& Units();

 private:
  static std::map<UTF8String, std::int32_t> m_units;
};
