// QLxOptionsManager: the XML channel. Under a host element the options form one
// child "QLxOptions" holding an element per supported option, named by its key
// without blanks. Kinds 0, 1, 2 and 4 are the element's value as a number (a
// bool as 0 or 1), kind 3 its text; lists give an empty element and are never
// read back. XML ignores the support type and sets no read flag.
#include <map>
#include <string>

#include "platform/zox/NQxXmlElement.h"
#include "services/QLxOptionsManager.h"

namespace {

const wchar_t* const kOptionsElement = L"QLxOptions";

// The element names by id, walked beside the supported options: both are
// ordered by id, so each name is found by stepping, not by a search.
class NameWalk {
 public:
  explicit NameWalk(const std::map<int, std::wstring>& names) : m_at(names.begin()), m_end(names.end()) {}
  const std::wstring* next(eQLxOptions id) {
    const int key = static_cast<int>(id);
    while (m_at != m_end && m_at->first < key) ++m_at;
    return m_at != m_end && m_at->first == key ? &m_at->second : nullptr;
  }

 private:
  std::map<int, std::wstring>::const_iterator m_at, m_end;
};

}  // namespace

void QLxOptionsManager::WriteXMLOptionsData(NQxXmlElement& parent) {
  NQxXmlElement options(kOptionsElement);
  parent.push_back(options);  // the same node: what is added below shows there
  NameWalk names(m_xmlNames);
  for (const auto& [id, record] : m_supportedOptions) {
    const std::wstring* name = names.next(id);
    if (!name) continue;
    NQxXmlElement option(*name);
    const QLxOptionsValue& value = record.m_value;
    switch (record.m_type) {
      case eQLxBoolValue: option.value() = value.m_bValue ? 1 : 0; break;
      case eQLxLongValue: option.value() = value.m_lValue; break;
      case eQLxInt64Value: option.value() = value.m_llValue; break;
      case eQLxStringValue: option.text(value.m_strValue.str()); break;
      case eQLxDoubleValue: option.value() = value.m_dValue; break;
      default: break;
    }
    options.push_back(option);
  }
}

void QLxOptionsManager::ReadXMLOptionsData(NQxXmlElement& parent, bool /*flag*/) {
  if (parent.find(kOptionsElement) == parent.end()) return;
  if (m_supportedOptions.empty()) ReadOptionsdata(true, false);
  // Found again: the translator's set-up may have touched the tree.
  auto options = parent.find(kOptionsElement);
  if (options == parent.end()) return;
  NameWalk names(m_xmlNames);
  for (auto& [id, record] : m_supportedOptions) {
    const std::wstring* name = names.next(id);
    if (!name) continue;
    auto option = options->find(*name);
    if (option == options->end()) continue;
    // Text that is no such number leaves the option as it is. The one field
    // is set in place, as SetOptionValue with a changed copy would.
    QLxOptionsValue& value = record.m_value;
    const NQxXmlAttribute stored = option->value();
    switch (record.m_type) {
      case eQLxBoolValue: value.m_bValue = stored.as_bool(value.m_bValue); break;
      case eQLxLongValue: value.m_lValue = stored.as_int(value.m_lValue); break;
      case eQLxInt64Value: value.m_llValue = stored.as_int64(value.m_llValue); break;
      case eQLxStringValue: value.m_strValue = CString(stored.as_str()); break;
      case eQLxDoubleValue: value.m_dValue = stored.as_double(value.m_dValue); break;
      default: continue;
    }
  }
}
