// QLxOptionsManager: bulk reading and writing through the storage channels.
#include <optional>

#include "services/QLxOptionChannels.h"
#include "services/QLxOptionsManager.h"

namespace {

// Moves whole maps of options to and from the registry, the transcript line or a name/value map.
// For reading, ReadOptionsData walks a map through ReadMap, ReadRecord picks the channel and the
// keys to try, and only a successful read changes the record and sets its flag. Writing takes the
// same path through WriteMap, without alternate keys. Environment options travel only with the
// transcript, and registry work runs inside one batch.
const std::vector<CString>* alternatesOf(const QLxAlternateKeyMap* alternateKeys, eQLxOptions id) {
  if (!alternateKeys) return nullptr;
  auto it = alternateKeys->find(id);
  return it == alternateKeys->end() ? nullptr : &it->second;
}

}  // namespace

bool QLxOptionsManager::ReadRecord(QLxOptionsDataType type, eQLxOptions id, const QLxOptionsData& record,
                                   const QLxAlternateKeyMap* alternateKeys, const std::wstring& transcriptLine,
                                   NameValueMap* map, QLxOptionsValue& value) const {
  // The key is dereferenced unchecked, so a caller must first make sure that the id has one, as
  // ReadMap does.
  const CString& key = *KeyOf(id);
  const std::vector<CString>* alternates = alternatesOf(alternateKeys, id);
  switch (type) {
    case QLxRegistryDataType:
      return QLxOptionChannels::ReadRegistry(key, record, value);
    case QLxTranscriptDataType:
      // A record without the transcript flag is not looked up at all, not even under its alternate
      // keys.
      if ((record.m_supportType & QLxSupportTranscript) == 0) return false;
      // The first hit ends the search. With both an alternate and the own key on the line, the
      // alternate's value wins; in a name/value map the own key's would.
      if (alternates)
        for (const CString& alternate : *alternates)
          if (QLxOptionChannels::ReadTranscript(transcriptLine, alternate, record, value)) return true;
      return QLxOptionChannels::ReadTranscript(transcriptLine, key, record, value);
    case QLxNameValueMapDataType:
      if (QLxOptionChannels::ReadNameValueMap(key, record, map, value)) return true;
      if (alternates)
        for (const CString& alternate : *alternates)
          if (QLxOptionChannels::ReadNameValueMap(alternate, record, map, value)) return true;
      return false;
  }
  return false;
}

void QLxOptionsManager::ReadMap(QLxOptionsDataMap& records, QLxOptionsDataType type,
                                const QLxAlternateKeyMap* alternateKeys, const std::wstring& transcriptLine,
                                NameValueMap* map) {
  for (auto& [id, record] : records) {
    if (!KeyOf(id)) continue;
    // The channel works on a copy, so a read that fails leaves the record's value untouched even
    // if the copy was altered on the way.
    QLxOptionsValue value = record.m_value;
    if (!ReadRecord(type, id, record, alternateKeys, transcriptLine, map, value)) continue;
    record.m_value = std::move(value);
    // The flag is set here but never cleared: after a second pass that finds nothing, the option
    // still counts as read from the first.
    record.m_bRead = true;
  }
}

void QLxOptionsManager::ReadOptionsData(QLxOptionsDataType type, const QLxAlternateKeyMap* alternateKeys,
                                        const std::wstring& transcriptLine, NameValueMap* map) {
  // The optional creates the batch for the registry only and keeps it alive until the function
  // returns, so it must stand before the ReadMap calls.
  std::optional<QLxOptionChannels::RegistryBatch> batch;
  if (type == QLxRegistryDataType) batch.emplace();
  ReadMap(m_supportedOptions, type, alternateKeys, transcriptLine, map);
  if (type == QLxTranscriptDataType) ReadMap(m_envOptions, type, alternateKeys, transcriptLine, map);
}

bool QLxOptionsManager::ReadOptionValue(const std::wstring& key, const QLxOptionsData& record, NameValueMap* map,
                                        QLxOptionsValue& out) {
  // A lookup for one key of the caller's choice; it changes neither the manager's maps nor a read
  // flag.
  return QLxOptionChannels::ReadNameValueMap(CString(key), record, map, out);
}

void QLxOptionsManager::WriteMap(const QLxOptionsDataMap& records, QLxOptionsDataType type,
                                 std::wstring& transcriptLine, NameValueMap* map) const {
  // Read flags are not consulted, so options still at their defaults are passed to the channel
  // too.
  for (const auto& [id, record] : records) {
    const CString* key = KeyOf(id);
    if (!key) continue;
    switch (type) {
      case QLxRegistryDataType: QLxOptionChannels::WriteRegistry(*key, record); break;
      case QLxTranscriptDataType: QLxOptionChannels::WriteTranscript(transcriptLine, *key, record); break;
      case QLxNameValueMapDataType: QLxOptionChannels::WriteNameValueMap(*key, record, map); break;
    }
  }
}

void QLxOptionsManager::WriteOptionsData(QLxOptionsDataType type, std::wstring& transcriptLine, NameValueMap* map) {
  std::optional<QLxOptionChannels::RegistryBatch> batch;
  if (type == QLxRegistryDataType) batch.emplace();
  WriteMap(m_supportedOptions, type, transcriptLine, map);
  if (type == QLxTranscriptDataType) WriteMap(m_envOptions, type, transcriptLine, map);
}

void QLxOptionsManager::WriteOptionsData(QLxOptionsDataType type, NameValueMap* map) {
  // This line is local and dropped on return, so a caller that wants the transcript text needs the
  // other overload.
  std::wstring transcriptLine;
  WriteOptionsData(type, transcriptLine, map);
}
