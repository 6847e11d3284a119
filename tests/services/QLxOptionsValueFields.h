#pragma once
// Every field of an option value in one comparable, printable record, so that a
// test checks a whole value at once.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "services/QLxOptionsValue.h"

struct ValueFields {
  int kind;
  bool b;
  LONG l;
  std::int64_t ll;
  double d;
  std::wstring text;
  QLxWStringList strings;
  std::vector<int> ints;
  std::vector<std::int64_t> int64s;
  bool operator==(const ValueFields&) const = default;
};

inline ValueFields FieldsOf(const QLxOptionsValue& v) {
  return {v.m_type, v.m_bValue, v.m_lValue, v.m_llValue, v.m_dValue, v.m_strValue.str(),
          v.m_strList, v.m_intList, v.m_llList};
}

inline void PrintTo(const ValueFields& f, std::ostream* os) {
  *os << "{kind " << f.kind << ", bool " << f.b << ", long " << f.l << ", int64 " << f.ll << ", double " << f.d
      << ", text of " << f.text.size() << ", lists " << f.strings.size() << "/" << f.ints.size() << "/"
      << f.int64s.size() << "}";
}
