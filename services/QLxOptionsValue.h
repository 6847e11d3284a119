#pragma once
// A typed option value. Every field exists in every value; the kind (m_type)
// says which one carries the value, and a constructor sets that field and leaves
// the others neutral: false, empty text, 0.0, empty lists, and the long and
// 64-bit fields -1, except that a value made from a long has the 64-bit field 0
// and one made from a 64-bit integer has the long field 0.
//
// Each conversion returns its own field whatever the kind: (int) of a value made
// from true is the long field, -1. Convert by copy-initialisation
// (`int n = value;`, `CString s = value;`); direct initialisation of a vector or
// a comparison with a number is ambiguous, as every scalar conversion applies.
#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"
#include "platform/zox/ZOxStringAllocator.h"
#include "services/eQLxOptionsValueType.h"

using QLxWStringList = std::vector<ZOxWString, ZOxStringAllocator<ZOxWString>>;

struct QLxOptionsValue {
  QLxOptionsValue() = default;  // kind 0, false
  QLxOptionsValue(bool value);
  QLxOptionsValue(LONG value);
  QLxOptionsValue(std::int64_t value);
  QLxOptionsValue(const CString& value);
  // Text, so that a literal makes a string value rather than a bool.
  QLxOptionsValue(const wchar_t* value);
  QLxOptionsValue(double value);
  QLxOptionsValue(const QLxWStringList& value);
  QLxOptionsValue(const std::vector<int>& value);
  QLxOptionsValue(const std::vector<std::int64_t>& value);

  QLxOptionsValue(const QLxOptionsValue& other) = default;
  QLxOptionsValue& operator=(const QLxOptionsValue& other) = default;
  // Field by field; the source keeps its scalars and is left with empty lists.
  QLxOptionsValue(QLxOptionsValue&& other) noexcept;
  QLxOptionsValue& operator=(QLxOptionsValue&& other) noexcept;
  ~QLxOptionsValue() = default;

  operator bool() const { return m_bValue; }
  bool as_bool() const { return m_bValue; }
  operator int() const { return m_lValue; }
  operator std::int64_t() const { return m_llValue; }
  operator double() const { return m_dValue; }
  operator CString() const { return m_strValue; }
  operator std::vector<int>() const { return m_intList; }
  operator QLxWStringList() const { return m_strList; }
  operator std::vector<std::int64_t>() const { return m_llList; }

  bool m_bValue = false;
  CString m_strValue;
  LONG m_lValue = -1;
  std::int64_t m_llValue = -1;
  eQLxOptionsValueType m_type = eQLxBoolValue;
  double m_dValue = 0.0;
  QLxWStringList m_strList;
  std::vector<int> m_intList;
  std::vector<std::int64_t> m_llList;
};
