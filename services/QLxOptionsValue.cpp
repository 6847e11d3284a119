/*
 * Builds typed option values and moves them. A constructor names only the fields that differ from
 * the defaults in the class, so changing a default there changes what these constructors produce.
 * The moves list the fields by hand, so a new field must be added to both of them.
 */
#include "services/QLxOptionsValue.h"

#include <utility>

// The kind needs no mention, as eQLxBoolValue is its default.
QLxOptionsValue::QLxOptionsValue(bool value) : m_bValue(value) {}

// A value made from 7L gives 7 as int but 0 as a 64-bit integer, so read it through the field of
// its kind.
QLxOptionsValue::QLxOptionsValue(LONG value) : m_lValue(value), m_llValue(0), m_type(eQLxLongValue) {}

QLxOptionsValue::QLxOptionsValue(std::int64_t value) : m_lValue(0), m_llValue(value), m_type(eQLxInt64Value) {}

QLxOptionsValue::QLxOptionsValue(const CString& value) : m_strValue(value), m_type(eQLxStringValue) {}

QLxOptionsValue::QLxOptionsValue(const wchar_t* value) : QLxOptionsValue(CString(value)) {}

QLxOptionsValue::QLxOptionsValue(double value) : m_type(eQLxDoubleValue), m_dValue(value) {}

QLxOptionsValue::QLxOptionsValue(const QLxWStringList& value) : m_type(eQLxStringListValue), m_strList(value) {}

QLxOptionsValue::QLxOptionsValue(const std::vector<int>& value) : m_type(eQLxIntListValue), m_intList(value) {}

QLxOptionsValue::QLxOptionsValue(const std::vector<std::int64_t>& value)
    : m_type(eQLxInt64ListValue), m_llList(value) {}

QLxOptionsValue::QLxOptionsValue(QLxOptionsValue&& other) noexcept
    : m_bValue(other.m_bValue),
      m_strValue(std::move(other.m_strValue)),
      m_lValue(other.m_lValue),
      m_llValue(other.m_llValue),
      m_type(other.m_type),
      m_dValue(other.m_dValue),
      m_strList(std::move(other.m_strList)),
      m_intList(std::move(other.m_intList)),
      m_llList(std::move(other.m_llList)) {}

QLxOptionsValue& QLxOptionsValue::operator=(QLxOptionsValue&& other) noexcept {
  // Without this test a self-move would reach the clear() calls below and lose its own lists.
  if (this == &other) return *this;
  m_bValue = other.m_bValue;
  m_strValue = std::move(other.m_strValue);
  m_lValue = other.m_lValue;
  m_llValue = other.m_llValue;
  m_type = other.m_type;
  m_dValue = other.m_dValue;
  m_strList = std::move(other.m_strList);
  m_intList = std::move(other.m_intList);
  m_llList = std::move(other.m_llList);
  // The standard leaves a vector unspecified after move assignment, unlike after move
  // construction, so the lists are emptied explicitly.
  other.m_strList.clear();
  other.m_intList.clear();
  other.m_llList.clear();
  return *this;
}
