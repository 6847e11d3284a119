#pragma once
// The options of one translation. The manager owns four maps: the supported
// options (every query and channel works on these), the default records of its
// direction (the source of filters and resets), the environment options (how
// the translation was started: 44 "InsertImport", 45 "DragAndDrop", 46
// "PlaceComponent") and the text key of each identifier.
//
// A translator drives it in this order, from its own manager class:
//  1. InitOptionsDefaultData(channel, import, multiIndex) installs defaults and keys;
//  2. AddCommonOptionsFilter and its own AddOptionFilter calls choose the options;
//  3. one channel supplies the values: ReadOptionsData, ReadXMLOptionsData,
//     SetValue/SetEnvValue or SetAssociativeImportOptions;
//  4. CorrectCommonOptionsData mends inconsistent and out-of-range values;
//  5. anyone holding the manager queries it (SupportedOption, GetOptionValue);
//  6. WriteOptionsData or WriteXMLOptionsData persists the values.
// Unsupported identifiers (those outside 0 to 132 included) are never an error:
// queries answer false or a default-constructed value and changes are ignored.
// A manager is used by one thread at a time.
#include <map>
#include <string>
#include <vector>

#include "platform/com/Variant.h"
#include "platform/mfc/CString.h"
#include "platform/yk/YKxQLxOptionsManager.h"
#include "services/QLxOptionKeys.h"
#include "services/QLxOptionsData.h"
#include "services/QLxOptionsDataType.h"
#include "services/QLxOptionsEnv.h"
#include "services/QLxOptionsValue.h"
#include "services/eNeutralTransType.h"
#include "services/eQLxOptions.h"

class JLxAssociativeImportOptions;
class NameValueMap;
class NQxXmlElement;

// Further keys under which an option may be found, tried in order.
using QLxAlternateKeyMap = std::map<eQLxOptions, std::vector<CString>>;

class QLxOptionsManager : public YKxQLxOptionsManager {
 public:
  QLxOptionsManager();
  ~QLxOptionsManager() override;

  // --- the framework's operations -------------------------------------------------
  // The value of a supported option of kind 0 to 4 as VT_BOOL, VT_I4, VT_I8,
  // VT_BSTR (a new string) or VT_R8; false for lists and unsupported ids. `out`
  // is taken as uninitialised: it is overwritten, not cleared.
  bool GetValue(int id, VARIANT* out) override;
  // Converts the VARIANT into the option's value by the value's kind (see
  // ConvertOptionsValue); false when the id is not supported or the VARIANT
  // cannot be copied. Never throws.
  bool SetValue(int id, VARIANT* in) override;
  bool SetEnvValue(int id, VARIANT* in) override;
  // Both only when IsAssociativeImportSupported(). Get marks every field of the
  // block unsupported, then fills the fields of the supported options. Set runs
  // InitAssociativeImportOptions, turns associative import on (39 true, 21 and
  // 33 false), hides work features, wires, points, UCS and graphical PMI, and
  // takes the fields that the block holds.
  void SetAssociativeImportOptions(const JLxAssociativeImportOptions& options) override;
  void GetAssociativeImportOptions(JLxAssociativeImportOptions& options) const override;
  // A translator's own set-up and read; nothing here. ReadXMLOptionsData calls
  // it with (true, false) when no option is supported yet.
  void ReadOptionsdata(bool first, bool second) override;
  // The element "QLxOptions" under `parent`, one child per supported option
  // with a key (blanks dropped from the name). Reading stores with
  // SetOptionValue and sets no read flag; the flag is not used.
  void WriteXMLOptionsData(NQxXmlElement& parent) override;
  void ReadXMLOptionsData(NQxXmlElement& parent, bool flag) override;
  // Nothing unless `other` is a QLxOptionsManager; else ReadOptionsData(other).
  void Copy(const YKxQLxOptionsManager* other) override;

  // --- the translators' entry points (nothing here) -----------------------------
  virtual void ReadOptionsdata(QLxOptionsDataType type, const std::wstring& transcriptLine, NameValueMap* map,
                               const std::wstring& sourcePath, bool first, QLxOptionsEnv* env, bool second);
  // 2 here; a translator reports its own.
  virtual eNeutralTransType getTransType();

  // --- queries ----------------------------------------------------------------------
  // False when not supported; else `out` receives the current value.
  bool SupportedOption(const eQLxOptions& id, QLxOptionsValue& out) const;
  // The current value, or a default-constructed one (kind 0, false, long -1).
  QLxOptionsValue GetOptionValue(const eQLxOptions& id) const;
  bool SupportedEnvOption(const eQLxOptions& id, QLxOptionsValue& out) const;
  QLxOptionsValue GetOptionEnvValue(const eQLxOptions& id) const;
  // In the supported map (`main`) or the environment map: when the id is there,
  // `out` receives its value and the answer is whether a store supplied it;
  // otherwise `out` stays and the answer is false.
  bool ExistedOption(const eQLxOptions& id, QLxOptionsValue& out, bool main) const;

  // --- changes (unsupported ids ignored; read flags unchanged) ----------------------
  void SetOptionValue(const eQLxOptions& id, const QLxOptionsValue& value);
  void SetOptionEnvValue(const eQLxOptions& id, const QLxOptionsValue& value);

  // --- channels -----------------------------------------------------------------------
  // Reads every supported option with a key from the channel of `type`, in
  // ascending id order; a value read sets the record's read flag. Transcript
  // (type 1): the alternate keys of an id first, in order, then its own key;
  // then the environment options the same way. Name/value map (type 2): the own
  // key first, then the alternates. Registry (type 0): the own key only.
  void ReadOptionsData(QLxOptionsDataType type, const QLxAlternateKeyMap* alternateKeys,
                       const std::wstring& transcriptLine, NameValueMap* map);
  bool ReadOptionValue(const std::wstring& key, const QLxOptionsData& record, NameValueMap* map,
                       QLxOptionsValue& out);
  // Writes every supported option with a key; the transcript also gets the
  // environment options.
  void WriteOptionsData(QLxOptionsDataType type, std::wstring& transcriptLine, NameValueMap* map);
  void WriteOptionsData(QLxOptionsDataType type, NameValueMap* map);

 protected:
  // --- set-up ---------------------------------------------------------------------------
  void InitOptionsDefaultData(QLxOptionsDataType channel, bool import, bool multiIndex);
  // Supports the id with its default record; nothing without one, or when the
  // id is supported already.
  void AddOptionFilter(const eQLxOptions& id);
  // Supports the id with the translator's own record, unless it is supported
  // already or outside 0 to 132.
  void AddOptionFilter(const eQLxOptions& id, const QLxOptionsData& record);
  void AddOptionEnvFilter(const eQLxOptions& id);
  void AddCommonOptionsFilter(bool import);
  // 11, 12, 13, 31, 34, 35, 36, 33, 32, 2, 21, 25, 26, 24, the environment
  // options 44, 45, 46, then 43 and 19.
  void AddImportCommonOptionsFilter();
  void AddExportCommonOptionsFilter();  // 50

  // A new value for a default record (later filters and resets take it).
  void FixDefaultValue(const eQLxOptions& id, const QLxOptionsValue& value);
  // Back to the default record's value; the read flag stays.
  void UpdateOptionValue(const eQLxOptions& id);

  // Values of `other`'s supported options that this manager supports too, and
  // every environment option of this manager from `other` (a default-constructed
  // value where `other` has none). Read flags are not copied.
  void ReadOptionsData(const QLxOptionsManager* other);

  // For import, CorrectImportOptionsData; nothing for export.
  void CorrectCommonOptionsData(QLxOptionsDataType type, const CString& sourcePath, bool import,
                                bool extendedSurfaceChoices, QLxOptionsEnv* env);
  // Takes the environment, resets out-of-range values, makes the options agree
  // with each other and with an insert import, and fills the destination
  // folders 2 and 3 (SetDestPath).
  void CorrectImportOptionsData(QLxOptionsDataType type, const CString& sourcePath, bool extendedSurfaceChoices,
                                QLxOptionsEnv* env);

  // Nothing here; SetAssociativeImportOptions calls it first.
  virtual void InitAssociativeImportOptions();
  // False here: the base manager offers no associative import.
  virtual bool IsAssociativeImportSupported() const;

 private:
  // Null when the identifier has no key.
  const CString* KeyOf(eQLxOptions id) const;
  // The name of the option's XML element (its key without blanks); null when
  // the identifier has no key.
  const std::wstring* XmlNameOf(eQLxOptions id) const;
  // The record's read flag; false when the id is not in the map.
  static bool WasRead(const QLxOptionsDataMap& map, eQLxOptions id);
  // Resets a supported option that was read when its long value is outside 0..bound.
  void ResetWhenOutOfRange(eQLxOptions id, LONG bound);
  // Reads one record from the channel of `type` into `value`; false when nothing was read.
  bool ReadRecord(QLxOptionsDataType type, eQLxOptions id, const QLxOptionsData& record,
                  const QLxAlternateKeyMap* alternateKeys, const std::wstring& transcriptLine, NameValueMap* map,
                  QLxOptionsValue& value) const;
  void ReadMap(QLxOptionsDataMap& records, QLxOptionsDataType type, const QLxAlternateKeyMap* alternateKeys,
               const std::wstring& transcriptLine, NameValueMap* map);
  void WriteMap(const QLxOptionsDataMap& records, QLxOptionsDataType type, std::wstring& transcriptLine,
                NameValueMap* map) const;
  // The destination folders 2 and 3 for the save location (option 1).
  void SetDestPath(const CString& sourcePath);
  bool SetVariantValue(QLxOptionsDataMap& records, int id, VARIANT* in);
  // Copies the VARIANT and takes what it holds into `value` by the value's kind
  // (lists are appended to); a type the kind does not take leaves the value.
  // True for kinds 0 to 7. Throws _com_error when the VARIANT cannot be copied.
  bool ConvertOptionsValue(VARIANT* in, QLxOptionsValue& value);

  QLxOptionsDataMap m_supportedOptions;
  QLxOptionsDataMap m_defaultOptions;
  QLxOptionsDataMap m_envOptions;
  QLxOptionKeyMap m_keys;
  // The XML element names of m_keys, made with them.
  std::map<int, std::wstring> m_xmlNames;
};
