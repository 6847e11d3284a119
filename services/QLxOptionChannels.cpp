/*
 * Moves one option between its typed record and three stores: a transcript line, an automation
 * name/value map and the registry. Each read or write first tests whether the record supports the
 * store, then picks the call that fits the record's kind. Reads fill a value apart from the record
 * and answer whether the store had an entry; writes return nothing. The registry differs from the
 * others: it takes no lists, and a failed read there writes the record's own value.
 */
#include "services/QLxOptionChannels.h"

#include <cstdint>
#include <vector>

#include "platform/automation/NameValueMap.h"
#include "platform/com/CComBSTR.h"
#include "platform/com/CComVariant.h"
#include "platform/com/ComError.h"
#include "platform/com/SafeArray.h"
#include "platform/win/Registry.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxTranscriptMgr.h"
#include "platform/zox/ZOxPref_Reg.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxNameValueMapCalls.h"
#include "services/QLxVariantReader.h"

namespace QLxOptionChannels {

namespace {

bool supports(const QLxOptionsData& record, QLxSupportType channel) {
  // The support type is a bit mask, so one record can serve several channels, and a mask of 0
  // serves none.
  return (record.m_supportType & channel) != 0;
}

// Used by both the transcript read and write, as a list has to be split at the separator it was
// joined with.
const wchar_t* const kListSeparator = L",";

// --- name/value maps -------------------------------------------------------------


// Takes what the variant holds into the value by kind; a type that the kind
// does not take leaves the value as it is.
void takeVariant(const VARIANT& v, eQLxOptionsValueType kind, QLxOptionsValue& value) {
  LONG n = 0;
  switch (kind) {
    case eQLxBoolValue:
      // By the VARIANT's type: the 16-bit payload of a text or a 32-bit
      // integer is no flag. Any other type leaves the value.
      QLxVariantReader::Flag(v, value.m_bValue);
      break;
    case eQLxLongValue:
      // The number goes through n so that the value changes only when the variant's type is
      // accepted.
      if (QLxVariantReader::SmallInteger(v, n)) value.m_lValue = n;
      break;
    case eQLxInt64Value:
      // VT_I8 is handled apart because n has 32 bits: 5000000000 would not fit in it.
      if (QLxVariantReader::SmallInteger(v, n)) value.m_llValue = n;
      else if (v.vt == VT_I8) value.m_llValue = v.llVal;
      break;
    // The length comes from the BSTR itself; a null one has length 0 and gives an empty string.
    case eQLxStringValue:
      // Only text is taken: the payload of any other type is no string.
      if (v.vt == VT_BSTR)
        value.m_strValue = CString(v.bstrVal ? v.bstrVal : L"", static_cast<int>(SysStringLen(v.bstrVal)));
      break;
    case eQLxDoubleValue:
      // Whole numbers are welcome for a double option: an integer 2 is stored as 2.0.
      if (QLxVariantReader::SmallInteger(v, n)) value.m_dValue = n;
      else if (v.vt == VT_R8) value.m_dValue = v.dblVal;
      break;
    case eQLxStringListValue:
      QLxVariantReader::AppendStrings(v, value.m_strList);
      break;
    case eQLxIntListValue:
      // A list written here is an array of VT_I4; automation callers may pass VT_INT.
      if (!QLxVariantReader::AppendNumbers<INT>(v, VT_INT, value.m_intList))
        QLxVariantReader::AppendNumbers<LONG>(v, VT_I4, value.m_intList);
      break;
    case eQLxInt64ListValue:
      // VT_I8 is the type makeVariant writes for this kind, so a list written here reads back
      // through the second call.
      if (!QLxVariantReader::AppendNumbers<INT>(v, VT_INT, value.m_llList))
        QLxVariantReader::AppendNumbers<LONGLONG>(v, VT_I8, value.m_llList);
      break;
  }
}

// A new array of `count` elements of type vt; throws the COM error when there is none.
SAFEARRAY* newArray(VARTYPE vt, std::size_t count) {
  // The lower bound 0 lets the loops below use the list index as the array index. The function
  // reports failure by null alone, with no HRESULT, so the code to throw is chosen here.
  SAFEARRAY* array = SafeArrayCreateVector(vt, 0, static_cast<ULONG>(count));
  if (!array) _com_issue_error(E_OUTOFMEMORY);
  return array;
}

// Hands the array to the variant, which then owns it.
void holdArray(CComVariant& v, VARTYPE vt, SAFEARRAY* array) {
  // Clear frees what the variant held before. The fields are then set directly and nothing is
  // copied, so the array must not be destroyed by anyone but the variant from here on.
  v.Clear();
  v.vt = static_cast<VARTYPE>(VT_ARRAY | vt);
  v.parray = array;
}

// T must have the size of one vt element, because SafeArrayPutElement reads that many bytes from
// the address it gets: LONG goes with VT_I4, LONGLONG with VT_I8.
template <class T, class List>
void putNumbers(CComVariant& v, VARTYPE vt, const List& list) {
  SAFEARRAY* array = newArray(vt, list.size());
  // Ownership moves before the loop, so that when a put throws, the caller's variant still frees
  // the half-filled array.
  holdArray(v, vt, array);
  for (LONG i = 0; i < static_cast<LONG>(list.size()); ++i) {
    T element = static_cast<T>(list[static_cast<std::size_t>(i)]);
    if (HRESULT hr = SafeArrayPutElement(array, &i, &element); FAILED(hr)) _com_issue_error(hr);
  }
}

void putStrings(CComVariant& v, const QLxWStringList& list) {
  SAFEARRAY* array = newArray(VT_BSTR, list.size());
  holdArray(v, VT_BSTR, array);
  for (LONG i = 0; i < static_cast<LONG>(list.size()); ++i) {
    const ZOxWString& item = list[static_cast<std::size_t>(i)];
    // An empty item is an empty string, not a null one, so that it reads back.
    CComBSTR text;
    text.Attach(SysAllocStringLen(item.c_str(), static_cast<UINT>(item.size())));
    if (!text) _com_issue_error(E_OUTOFMEMORY);
    // For VT_BSTR the call takes the BSTR itself, not its address as with numbers, and stores a
    // copy. The local text therefore still frees its own string at the end of each pass.
    if (HRESULT hr = SafeArrayPutElement(array, &i, text.m_str); FAILED(hr)) _com_issue_error(hr);
  }
}

// The variant of the record's current value, by the record's kind; false for a
// kind outside 0 to 7.
bool makeVariant(const QLxOptionsData& record, CComVariant& v) {
  const QLxOptionsValue& value = record.m_value;
  switch (record.m_type) {
    case eQLxBoolValue:
      v = value.m_bValue;
      return true;
    case eQLxLongValue:
      // The casts here and in the 64-bit case choose the CComVariant assignment, and with it the
      // VARIANT type, whatever integer type the member has.
      v = static_cast<int>(value.m_lValue);
      return true;
    case eQLxInt64Value:
      v = static_cast<LONGLONG>(value.m_llValue);
      return true;
    case eQLxStringValue:
      v = CComBSTR(value.m_strValue.GetLength(), value.m_strValue.GetString());
      return true;
    case eQLxDoubleValue:
      v = value.m_dValue;
      return true;
    case eQLxStringListValue:
      putStrings(v, value.m_strList);
      return true;
    case eQLxIntListValue:
      putNumbers<LONG>(v, VT_I4, value.m_intList);
      return true;
    case eQLxInt64ListValue:
      putNumbers<LONGLONG>(v, VT_I8, value.m_llList);
      return true;
  }
  return false;
}

// --- registry --------------------------------------------------------------------

constexpr REGSAM kOptionKeyAccess = KEY_READ | KEY_WRITE;  // 0x2001F

// The range test leans on the order of the enum: the scalar kinds must stay together, with the
// lists after them. A new kind placed between them would pass here and still be ignored by
// writeValue and readValue.
bool keptInRegistry(const QLxOptionsData& record) {
  return supports(record, QLxSupportRegistry) && record.m_type >= eQLxBoolValue &&
         record.m_type <= eQLxDoubleValue;
}

// The key that holds a record's value: the translators' key, or its subkey
// named by the record (created when missing). Every key opened is closed with
// the object.
class OptionKey {
 public:
  // Opens the keys from the top down, each relative to the one before. A failure at either of the
  // first two ends the constructor, and get() then answers null.
  explicit OptionKey(const CString& subKey) {
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ZOxUtil::GetAppRegistryKey().c_str(), 0, KEY_READ, &m_app) !=
        ERROR_SUCCESS)
      return;
    if (RegOpenKeyExW(m_app, ZOxUtil::GetTranslatorsKeyString().c_str(), 0, kOptionKeyAccess, &m_translators) !=
        ERROR_SUCCESS)
      return;
    // A record without a subkey name has its value directly in the translators' key.
    if (subKey.IsEmpty()) return;
    // The subkey is created only when it cannot be opened. The failure needs its own flag, because
    // a null m_sub also means that no subkey was asked for, and get() would then send the value to
    // the translators' key.
    if (RegOpenKeyExW(m_translators, subKey, 0, kOptionKeyAccess, &m_sub) != ERROR_SUCCESS &&
        RegCreateKeyExW(m_translators, subKey, 0, nullptr, 0, kOptionKeyAccess, nullptr, &m_sub, nullptr) !=
            ERROR_SUCCESS)
      m_failed = true;
  }
  ~OptionKey() {
    // Runs from the innermost key outwards and skips those that were not opened, so a constructor
    // that gave up halfway is cleaned up as well.
    for (HKEY key : {m_sub, m_translators, m_app})
      if (key) RegCloseKey(key);
  }
  OptionKey(const OptionKey&) = delete;
  OptionKey& operator=(const OptionKey&) = delete;

  // Null when a key on the way could not be opened.
  HKEY get() const {
    if (!m_translators || m_failed) return nullptr;
    return m_sub ? m_sub : m_translators;
  }

 private:
  HKEY m_app = nullptr;
  HKEY m_translators = nullptr;
  HKEY m_sub = nullptr;
  bool m_failed = false;
};

void writeValue(HKEY key, const wchar_t* name, const QLxOptionsData& record) {
  const QLxOptionsValue& value = record.m_value;
  switch (record.m_type) {
    case eQLxBoolValue: ZOxPref_Reg::Write(key, name, value.m_bValue); break;
    case eQLxLongValue: ZOxPref_Reg::Write(key, name, value.m_lValue); break;
    case eQLxInt64Value: ZOxPref_Reg::Write(key, name, value.m_llValue); break;
    case eQLxStringValue: ZOxPref_Reg::Write(key, name, value.m_strValue); break;
    case eQLxDoubleValue: ZOxPref_Reg::Write(key, name, value.m_dValue); break;
    default: break;
  }
}

bool readValue(HKEY key, const wchar_t* name, eQLxOptionsValueType kind, QLxOptionsValue& value) {
  switch (kind) {
    case eQLxBoolValue: return ZOxPref_Reg::Read(key, name, value.m_bValue);
    case eQLxLongValue: return ZOxPref_Reg::Read(key, name, value.m_lValue);
    case eQLxInt64Value: return ZOxPref_Reg::Read(key, name, value.m_llValue);
    case eQLxStringValue: return ZOxPref_Reg::Read(key, name, value.m_strValue);
    case eQLxDoubleValue: return ZOxPref_Reg::Read(key, name, value.m_dValue);
    default: return false;
  }
}

}  // namespace

// --- transcript ----------------------------------------------------------------------

bool ReadTranscript(const std::wstring& line, const CString& key, const QLxOptionsData& record,
                    QLxOptionsValue& value) {
  if (!supports(record, QLxSupportTranscript)) return false;
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  const std::wstring& name = key.str();
  // Asked before any get, so a line without the argument leaves value as it was.
  if (!transcript || !transcript->ArgumentExists(line, name)) return false;
  ZOxResult result;
  switch (record.m_type) {
    case eQLxBoolValue: result = transcript->GetBool(line, name, value.m_bValue); break;
    case eQLxLongValue: result = transcript->GetInt(line, name, value.m_lValue); break;
    case eQLxInt64Value: result = transcript->GetInt64(line, name, value.m_llValue); break;
    case eQLxStringValue: {
      // The manager fills a std::wstring while the value holds a CString, so the text takes a
      // detour and is moved over only on success.
      std::wstring text;
      result = transcript->GetString(line, name, text);
      if (result.IsSuccess()) value.m_strValue = CString(std::move(text));
      break;
    }
    case eQLxDoubleValue: result = transcript->GetDouble(line, name, value.m_dValue); break;
    case eQLxStringListValue:
      result = transcript->GetStringVect(line, name, value.m_strList, kListSeparator);
      break;
    case eQLxIntListValue: result = transcript->GetIntVect(line, name, value.m_intList); break;
    case eQLxInt64ListValue: result = transcript->GetInt64Vect(line, name, value.m_llList); break;
    default: return false;
  }
  return result.IsSuccess();
}

// Changes line in place. The switch has no default, so an unknown kind leaves the line as it was.
void WriteTranscript(std::wstring& line, const CString& key, const QLxOptionsData& record) {
  if (!supports(record, QLxSupportTranscript)) return;
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  if (!transcript) return;
  const std::wstring& name = key.str();
  const QLxOptionsValue& value = record.m_value;
  switch (record.m_type) {
    case eQLxBoolValue: transcript->PutBool(line, name, value.m_bValue); break;
    case eQLxLongValue: transcript->PutInt(line, name, value.m_lValue); break;
    case eQLxInt64Value: transcript->PutInt64(line, name, value.m_llValue); break;
    case eQLxStringValue: transcript->PutString(line, name, value.m_strValue.str()); break;
    case eQLxDoubleValue: transcript->PutDouble(line, name, value.m_dValue); break;
    case eQLxStringListValue: transcript->PutStringVect(line, name, value.m_strList, kListSeparator); break;
    case eQLxIntListValue: transcript->PutIntVect(line, name, value.m_intList); break;
    case eQLxInt64ListValue: transcript->PutInt64Vect(line, name, value.m_llList); break;
  }
}

// --- name/value maps -----------------------------------------------------------------

bool ReadNameValueMap(const CString& key, const QLxOptionsData& record, NameValueMap* map,
                      QLxOptionsValue& value) {
  if (!map || !supports(record, QLxSupportNameValueMap)) return false;
  // Tested before the map is asked, so that takeVariant has a case for the kind whenever true is
  // returned.
  if (record.m_type < eQLxBoolValue || record.m_type > eQLxInt64ListValue) return false;
  CComBSTR name(key.GetLength(), key.GetString());
  CComVariant entry;
  if (FAILED(QLxNameValueMapCalls::GetValue(map, name, &entry))) return false;
  // The true below says that the map has the entry, not that value changed: a number stored under
  // a string option leaves value alone and still gives true.
  takeVariant(entry, record.m_type, value);
  return true;
}

void WriteNameValueMap(const CString& key, const QLxOptionsData& record, NameValueMap* map) {
  if (!map || !supports(record, QLxSupportNameValueMap)) return;
  CComVariant entry;
  // List kinds can throw a COM error here when memory runs out; the map has not been touched by
  // then.
  if (!makeVariant(record, entry)) return;
  CComBSTR name(key.GetLength(), key.GetString());
  QLxNameValueMapCalls::PutOrAdd(map, name, entry);
}

// --- registry --------------------------------------------------------------------------

bool ReadRegistry(const CString& key, const QLxOptionsData& record, QLxOptionsValue& value) {
  if (!keptInRegistry(record)) return false;
  OptionKey place(record.m_strSubKey);
  HKEY target = place.get();
  if (!target) return false;
  if (readValue(target, key, record.m_type, value)) return true;
  // After a failed read the record's own value is stored, so that the entry can be found next
  // time. The answer stays false, as value did not come from the registry.
  writeValue(target, key, record);
  return false;
}

void WriteRegistry(const CString& key, const QLxOptionsData& record) {
  if (!keptInRegistry(record)) return;
  OptionKey place(record.m_strSubKey);
  // When the key cannot be opened or created, nothing is written and the caller is not told.
  if (HKEY target = place.get()) writeValue(target, key, record);
}

// Holds the application key open for as long as the object lives. ReadRegistry and WriteRegistry
// still open handles of their own through OptionKey. A failed open leaves null, which tells the
// destructor that there is nothing to close.
RegistryBatch::RegistryBatch() {
  if (RegOpenKeyExW(HKEY_CURRENT_USER, ZOxUtil::GetAppRegistryKey().c_str(), 0, KEY_READ, &m_app) != ERROR_SUCCESS)
    m_app = nullptr;
}

RegistryBatch::~RegistryBatch() {
  if (m_app) RegCloseKey(m_app);
}

}  // namespace QLxOptionChannels
