// QLxOptionsManager: default records, keys and the choice of supported options.
#include "services/QLxOptionsDefaults.h"
#include "services/QLxOptionsManager.h"

// Fills the default records and keys for the channel, then derives m_xmlNames from the same keys,
// so both maps cover the same ids. The XML reader and writer depend on this having run, as an id
// without a name is skipped there.
void QLxOptionsManager::InitOptionsDefaultData(QLxOptionsDataType channel, bool import, bool multiIndex) {
  QLxOptionsDefaults::InitDefaultsAndKeys(m_defaultOptions, m_keys, channel, import, multiIndex,
                                          [this] { return getTransType(); });
  // emplace_hint leaves an existing entry alone, so without this a second call for another channel
  // would keep the earlier names.
  m_xmlNames.clear();
  for (const auto& [id, key] : m_keys) {
    CString name = key;
    // An XML element name cannot hold a space.
    name.Remove(L' ');
    m_xmlNames.emplace_hint(m_xmlNames.end(), id, name.str());
  }
}

// Copies the default record, so later changes to the supported option leave the default as it was.
// An id without a default is skipped silently.
void QLxOptionsManager::AddOptionFilter(const eQLxOptions& id) {
  auto def = m_defaultOptions.find(id);
  if (def != m_defaultOptions.end()) m_supportedOptions.emplace(id, def->second);
}

// Needs no default record: the caller's own record is stored if the id passes IsQLxOption.
void QLxOptionsManager::AddOptionFilter(const eQLxOptions& id, const QLxOptionsData& record) {
  if (IsQLxOption(id)) m_supportedOptions.emplace(id, record);
}

// These records live in a map of their own, which SetEnvValue writes and GetValue does not search.
void QLxOptionsManager::AddOptionEnvFilter(const eQLxOptions& id) {
  auto def = m_defaultOptions.find(id);
  if (def != m_defaultOptions.end()) m_envOptions.emplace(id, def->second);
}

void QLxOptionsManager::AddCommonOptionsFilter(bool import) {
  if (import)
    AddImportCommonOptionsFilter();
  else
    AddExportCommonOptionsFilter();
}

void QLxOptionsManager::AddImportCommonOptionsFilter() {
  using enum eQLxOptions;
  for (eQLxOptions id : {ImportSolid, ImportSurface, ImportWire, ImportUnit, AdvanceHealing, EdgeSplitAndMergeDisabled,
                         FaceSplitAndMergeDisabled, AutoStitchAndPromote, CheckDuringLoad, ComponentDestFolder,
                         CreateIFO, GroupName, GroupNameIndex, CreateSurfIndex})
    AddOptionFilter(id);
  for (eQLxOptions id : {InsertImport, DragAndDrop, PlaceComponent}) AddOptionEnvFilter(id);
  AddOptionFilter(LinkVisibility);
  AddOptionFilter(ImportValidationProperties);
}

void QLxOptionsManager::AddExportCommonOptionsFilter() { AddOptionFilter(eQLxOptions::IncludeSketches); }
