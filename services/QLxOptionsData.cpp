/*
 * Builds and copies option records. Each typed constructor stores its value and derives the
 * record's kind from it, so the two agree from the start; assignment then carries over the whole
 * state, including whether a store supplied the value.
 */
#include "services/QLxOptionsData.h"

QLxOptionsData::QLxOptionsData() = default;

// Here and in the constructors below, m_type is read from m_value, which works because the header
// declares m_value first: members are initialised in declaration order, not in the order of this
// list.
QLxOptionsData::QLxOptionsData(const bool& value, const CString& subKey, QLxSupportType support)
    : m_value(value), m_type(m_value.m_type), m_strSubKey(subKey), m_supportType(support) {}
QLxOptionsData::QLxOptionsData(const LONG& value, const CString& subKey, QLxSupportType support)
    : m_value(value), m_type(m_value.m_type), m_strSubKey(subKey), m_supportType(support) {}
QLxOptionsData::QLxOptionsData(const std::int64_t& value, const CString& subKey, QLxSupportType support)
    : m_value(value), m_type(m_value.m_type), m_strSubKey(subKey), m_supportType(support) {}
QLxOptionsData::QLxOptionsData(const double& value, const CString& subKey, QLxSupportType support)
    : m_value(value), m_type(m_value.m_type), m_strSubKey(subKey), m_supportType(support) {}
QLxOptionsData::QLxOptionsData(const QLxWStringList& value, const CString& subKey, QLxSupportType support)
    : m_value(value), m_type(m_value.m_type), m_strSubKey(subKey), m_supportType(support) {}
QLxOptionsData::QLxOptionsData(const std::vector<int>& value, const CString& subKey, QLxSupportType support)
    : m_value(value), m_type(m_value.m_type), m_strSubKey(subKey), m_supportType(support) {}
QLxOptionsData::QLxOptionsData(const std::vector<std::int64_t>& value, const CString& subKey, QLxSupportType support)
    : m_value(value), m_type(m_value.m_type), m_strSubKey(subKey), m_supportType(support) {}

// The limit is only stored; longer text is not cut.
QLxOptionsData::QLxOptionsData(const CString& text, const CString& subKey, int textLimit, QLxSupportType support)
    : m_value(text), m_type(eQLxStringValue), m_strSubKey(subKey), m_nTextLimit(textLimit), m_supportType(support) {}

// Copies field by field, so a new member must be added here too; the defaulted copy constructor
// would pick it up, but assignment would silently drop it.
QLxOptionsData& QLxOptionsData::operator=(const QLxOptionsData& other) {
  if (this == &other) return *this;
  m_value = other.m_value;
  m_type = other.m_type;
  m_strSubKey = other.m_strSubKey;
  m_nTextLimit = other.m_nTextLimit;
  // Assigning a fresh default over a record that was read therefore clears its read flag.
  m_bRead = other.m_bRead;
  m_supportType = other.m_supportType;
  return *this;
}
