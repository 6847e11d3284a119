#pragma once
// The kind of an option value: which field of a QLxOptionsValue carries it, and
// how the storage channels read and write an option record.
#include <cstdint>

enum eQLxOptionsValueType : std::int32_t {
  eQLxBoolValue = 0,
  eQLxLongValue = 1,
  eQLxInt64Value = 2,
  eQLxStringValue = 3,
  eQLxDoubleValue = 4,
  eQLxStringListValue = 5,
  eQLxIntListValue = 6,
  eQLxInt64ListValue = 7,
};
