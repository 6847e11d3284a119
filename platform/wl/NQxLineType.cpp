/*
 * Tells native line codes from others and scales their dash patterns from a fixed table. The range
 * test guards the table index, so it must come before the lookup.
 */
#include "platform/wl/NQxLineType.h"

#include <array>
#include <initializer_list>

#include "platform/wl/NQxLineStyleEnum.h"

namespace {

using Pattern = std::initializer_list<float>;

// Indexed by code - 28101; the table of the header.
const std::array<Pattern, 14> kPatterns = {{
    {6, 3},
    {1, 2},
    {6, 2, 1, 2},
    {6, 2, 1, 2, 1, 2},
    {6, 2, 1, 2, 1, 2, 1, 2},
    {12, 3},
    {12, 2, 1, 2},
    {12, 2, 1, 2, 1, 2},
    {12, 2, 1, 2, 1, 2, 1, 2},
    {12, 2, 3, 2},
    {12, 2, 3, 2, 3, 2},
    {3, 2},
    {1, 5},
    {18, 2, 3, 2, 3, 2},
}};

}  // namespace

bool NQxLineType::IsNativeLineType(unsigned code) {
  return code >= static_cast<unsigned>(NQxLineStyleEnum::kFirstPattern) &&
         code <= static_cast<unsigned>(NQxLineStyleEnum::kLastPattern);
}

bool NQxLineType::FillNativePattern(std::vector<float>& pattern, unsigned code, double scale) {
  pattern.clear();
  if (!IsNativeLineType(code)) return false;
  // Code 28103 picks index 2, {6, 2, 1, 2}; scale 0.5 turns it into 3, 1, 0.5, 1.
  for (float length : kPatterns[code - static_cast<unsigned>(NQxLineStyleEnum::kFirstPattern)])
    pattern.push_back(static_cast<float>(length * scale));
  return true;
}
