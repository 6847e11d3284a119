// QLxOptionsManager: construction, the base class's virtual operations, queries,
// changes and copying.
#include "services/QLxOptionsManager.h"

// Answers queries and applies changes by identifier on the manager's maps of records. Queries and
// setters go through three file-local helpers, which look an identifier up and never insert, so
// what is supported is decided elsewhere and not by a write here. Changes replace a record's value
// but leave its read flag alone, so a corrected value still counts as read. Copying from another
// manager works through the same public queries.
QLxOptionsManager::QLxOptionsManager() = default;
QLxOptionsManager::~QLxOptionsManager() = default;

void QLxOptionsManager::ReadOptionsdata(bool, bool) {}

void QLxOptionsManager::ReadOptionsdata(QLxOptionsDataType, const std::wstring&, NameValueMap*, const std::wstring&,
                                        bool, QLxOptionsEnv*, bool) {}

eNeutralTransType QLxOptionsManager::getTransType() { return eNeutralTransStandard; }

void QLxOptionsManager::InitAssociativeImportOptions() {}

bool QLxOptionsManager::IsAssociativeImportSupported() const { return false; }

// --- queries ------------------------------------------------------------------------

namespace {

// Leaves `out` as it was when the id is missing; ReadOptionsData(other) relies on that to keep its
// own value.
bool find(const QLxOptionsDataMap& records, eQLxOptions id, QLxOptionsValue& out) {
  auto it = records.find(id);
  if (it == records.end()) return false;
  out = it->second.m_value;
  return true;
}

QLxOptionsValue valueOf(const QLxOptionsDataMap& records, eQLxOptions id) {
  auto it = records.find(id);
  return it == records.end() ? QLxOptionsValue() : it->second.m_value;
}

// Only the value is assigned, so the record's read flag and its other fields survive.
void assign(QLxOptionsDataMap& records, eQLxOptions id, const QLxOptionsValue& value) {
  auto it = records.find(id);
  if (it != records.end()) it->second.m_value = value;
}

}  // namespace

bool QLxOptionsManager::SupportedOption(const eQLxOptions& id, QLxOptionsValue& out) const {
  return find(m_supportedOptions, id, out);
}

QLxOptionsValue QLxOptionsManager::GetOptionValue(const eQLxOptions& id) const {
  return valueOf(m_supportedOptions, id);
}

bool QLxOptionsManager::SupportedEnvOption(const eQLxOptions& id, QLxOptionsValue& out) const {
  return find(m_envOptions, id, out);
}

QLxOptionsValue QLxOptionsManager::GetOptionEnvValue(const eQLxOptions& id) const {
  return valueOf(m_envOptions, id);
}

// `out` is filled even when the answer is false because the record was never read.
// CorrectImportOptionsData uses this to see the current surface choice whether or not a store
// supplied it.
bool QLxOptionsManager::ExistedOption(const eQLxOptions& id, QLxOptionsValue& out, bool main) const {
  const QLxOptionsDataMap& records = main ? m_supportedOptions : m_envOptions;
  auto it = records.find(id);
  if (it == records.end()) return false;
  out = it->second.m_value;
  return it->second.m_bRead;
}

bool QLxOptionsManager::WasRead(const QLxOptionsDataMap& records, eQLxOptions id) {
  auto it = records.find(id);
  return it != records.end() && it->second.m_bRead;
}

// The pointer refers into m_keys, so it must not be kept across a change that removes the entry.
const CString* QLxOptionsManager::KeyOf(eQLxOptions id) const {
  auto it = m_keys.find(static_cast<int>(id));
  return it == m_keys.end() ? nullptr : &it->second;
}

const std::wstring* QLxOptionsManager::XmlNameOf(eQLxOptions id) const {
  auto it = m_xmlNames.find(static_cast<int>(id));
  return it == m_xmlNames.end() ? nullptr : &it->second;
}

// --- changes ------------------------------------------------------------------------

void QLxOptionsManager::SetOptionValue(const eQLxOptions& id, const QLxOptionsValue& value) {
  assign(m_supportedOptions, id, value);
}

void QLxOptionsManager::SetOptionEnvValue(const eQLxOptions& id, const QLxOptionsValue& value) {
  assign(m_envOptions, id, value);
}

// A record that is supported already keeps its current value until UpdateOptionValue is called for
// it.
void QLxOptionsManager::FixDefaultValue(const eQLxOptions& id, const QLxOptionsValue& value) {
  assign(m_defaultOptions, id, value);
}

void QLxOptionsManager::UpdateOptionValue(const eQLxOptions& id) {
  auto def = m_defaultOptions.find(id);
  if (def != m_defaultOptions.end()) assign(m_supportedOptions, id, def->second.m_value);
}

// --- copying ------------------------------------------------------------------------

void QLxOptionsManager::Copy(const YKxQLxOptionsManager* other) {
  // The cast gives null for a null pointer as well as for another manager class, so both copy
  // nothing.
  if (const auto* manager = dynamic_cast<const QLxOptionsManager*>(other)) ReadOptionsData(manager);
}

void QLxOptionsManager::ReadOptionsData(const QLxOptionsManager* other) {
  if (!other || other == this) return;
  for (auto& [id, record] : m_supportedOptions) other->SupportedOption(id, record.m_value);
  // Unlike the loop above, this overwrites without asking: if 45 is true here and `other` lacks
  // it, 45 ends as false.
  for (auto& [id, record] : m_envOptions) record.m_value = other->GetOptionEnvValue(id);
}
