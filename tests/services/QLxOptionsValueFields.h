#pragma once
// Every field of an option value in one comparable, printable record, so that a
// test checks a whole value at once.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "services/QLxOptionsData.h"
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

// Every field of an option record, for comparing and printing records whole.
struct RecordFields {
  ValueFields value;
  int kind;
  std::wstring subKey;
  int textLimit;
  bool read;
  int support;
  bool operator==(const RecordFields&) const = default;
};

inline RecordFields FieldsOf(const QLxOptionsData& r) {
  return {FieldsOf(r.m_value), r.m_type, r.m_strSubKey.str(), r.m_nTextLimit, r.m_bRead, r.m_supportType};
}

inline void PrintTo(const RecordFields& f, std::ostream* os) {
  PrintTo(f.value, os);
  *os << " kind " << f.kind << ", subkey of " << f.subKey.size() << ", limit " << f.textLimit << ", read "
      << f.read << ", support " << f.support;
}
