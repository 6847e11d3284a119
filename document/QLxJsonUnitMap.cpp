/*
 * Both directions share one static map reached through Units(), so whichever lookup runs first
 * fills it; text lookups search by key, code lookups scan the values.
 */
#include "document/QLxJsonUnitMap.h"

const std::map<QLxJsonUnitMap::UTF8String, std::int32_t>& QLxJsonUnitMap::Units() {
  if (m_units.empty())
    m_units = {{"in", 0x2016}, {"ft", 0x2017}, {"mi", 0x2021}, {"yard", 0x201D},
               {"m", 0x2001},  {"cm", 0x200D}, {"mm", 0x200E}, {"km", 0x2009}};
  return m_units;
}

std::int32_t QLxJsonUnitMap::CodeOf(const UTF8String& text) {
  auto it = Units().find(text);
  return it == Units().end() ? 0 : it->second;
}

QLxJsonUnitMap::UTF8String QLxJsonUnitMap::TextOf(std::int32_t code) {
  for (const auto& [text, unit] : Units())
    if (unit == code) return text;
  return UTF8String();
}
