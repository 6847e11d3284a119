#pragma once
// How one option record is read from and written to each storage channel: the
// command transcript, an automation name/value map and the registry. The
// options manager walks its records and calls these; each call is gated by the
// record's support type (transcript 2, name/value map 4, registry 1) and reports
// whether a value was supplied. XML is read and written by the manager itself
// (QLxOptionsManager::ReadXMLOptionsData / WriteXMLOptionsData).
#include <string>

#include "platform/mfc/CString.h"
#include "services/QLxOptionsData.h"
#include "services/QLxOptionsValue.h"

class NameValueMap;
struct HKEY__;

namespace QLxOptionChannels {

// Transcript: reads the argument named `key` of the recorded request `line`
// into `value` by `kind`; false when there is none or it does not read.
bool ReadTranscript(const std::wstring& line, const CString& key, const QLxOptionsData& record,
                    QLxOptionsValue& value);
// Appends the record's current value to `line` as the argument `key`.
void WriteTranscript(std::wstring& line, const CString& key, const QLxOptionsData& record);

// Name/value map: reads the entry `key` into `value`; false when the map has no
// such entry (or none at all).
bool ReadNameValueMap(const CString& key, const QLxOptionsData& record, NameValueMap* map,
                      QLxOptionsValue& value);
// Puts or adds the record's current value under `key`.
void WriteNameValueMap(const CString& key, const QLxOptionsData& record, NameValueMap* map);

// Registry: reads the value `key` under the translators' key (and the record's
// subkey) into `value`; when it cannot be read, writes the record's current
// value there and reports false.
bool ReadRegistry(const CString& key, const QLxOptionsData& record, QLxOptionsValue& value);
void WriteRegistry(const CString& key, const QLxOptionsData& record);

// Holds the application's registry key open while it lives, so the registry
// writes the changes of the records read or written meanwhile to its file
// once, when it ends, instead of once a record.
class RegistryBatch {
 public:
  RegistryBatch();
  ~RegistryBatch();
  RegistryBatch(const RegistryBatch&) = delete;
  RegistryBatch& operator=(const RegistryBatch&) = delete;

 private:
  HKEY__* m_app = nullptr;
};

}  // namespace QLxOptionChannels
