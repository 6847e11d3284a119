// QLxOptionsManager: options by integer id as VARIANTs.
#include <exception>

#include "platform/com/Bstr.h"
#include "platform/com/CComBSTR.h"
#include "platform/com/CComVariant.h"
#include "platform/com/ComError.h"
#include "platform/com/SafeArray.h"
#include "services/QLxOptionsManager.h"
#include "services/QLxVariantReader.h"

namespace {


}  // namespace

// Returns false and leaves out untouched for a null out, an unsupported id or a list kind.
// Otherwise the fields are overwritten without releasing what out held, so pass an empty VARIANT.
bool QLxOptionsManager::GetValue(int id, VARIANT* out) {
  auto it = m_supportedOptions.find(static_cast<eQLxOptions>(id));
  if (!out || it == m_supportedOptions.end()) return false;
  const QLxOptionsValue& value = it->second.m_value;
  switch (value.m_type) {
    case eQLxBoolValue:
      out->vt = VT_BOOL;
      // VARIANT_TRUE is -1, so the bool cannot be assigned as 1.
      out->boolVal = value.m_bValue ? VARIANT_TRUE : VARIANT_FALSE;
      return true;
    case eQLxLongValue:
      out->vt = VT_I4;
      out->lVal = value.m_lValue;
      return true;
    case eQLxInt64Value:
      out->vt = VT_I8;
      out->llVal = value.m_llValue;
      return true;
    case eQLxStringValue:
      out->vt = VT_BSTR;
      // Passing the length keeps embedded null characters. The new BSTR belongs to the caller, who
      // releases it with VariantClear.
      out->bstrVal = SysAllocStringLen(value.m_strValue.GetString(), static_cast<UINT>(value.m_strValue.GetLength()));
      return true;
    case eQLxDoubleValue:
      out->vt = VT_R8;
      out->dblVal = value.m_dValue;
      return true;
    default:
      return false;
  }
}

bool QLxOptionsManager::SetValue(int id, VARIANT* in) { return SetVariantValue(m_supportedOptions, id, in); }

bool QLxOptionsManager::SetEnvValue(int id, VARIANT* in) { return SetVariantValue(m_envOptions, id, in); }

// Converts into a copy of the stored value and moves it back only on success, so a conversion that
// throws halfway leaves the record as it was.
bool QLxOptionsManager::SetVariantValue(QLxOptionsDataMap& records, int id, VARIANT* in) {
  auto it = records.find(static_cast<eQLxOptions>(id));
  if (!in || it == records.end()) return false;
  QLxOptionsValue value = it->second.m_value;
  try {
    if (!ConvertOptionsValue(in, value)) return false;
  } catch (const _com_error&) {
    // Raised by ConvertOptionsValue when the VARIANT cannot be copied; the caller sees just false.
    return false;
  } catch (const std::exception&) {
    return false;
  }
  it->second.m_value = std::move(value);
  return true;
}

// The kind already in value decides which field may change. A VARIANT of an unsuitable type leaves
// the value alone and still returns true: a VT_I4 of 3 given to a double option changes nothing,
// as only VT_R8 is taken. False means the kind itself is unknown.
bool QLxOptionsManager::ConvertOptionsValue(VARIANT* in, QLxOptionsValue& value) {
  CComVariant v;
  if (HRESULT hr = v.Copy(in); FAILED(hr)) _com_issue_error(hr);
  LONG n = 0;
  switch (value.m_type) {
    case eQLxBoolValue:
      if (v.vt == VT_BOOL) value.m_bValue = v.boolVal != 0;
      else if (QLxVariantReader::SmallInteger(v, n)) value.m_bValue = n != 0;
      return true;
    case eQLxLongValue:
      if (QLxVariantReader::SmallInteger(v, n)) value.m_lValue = n;
      return true;
    case eQLxInt64Value:
      // Integers that SmallInteger accepts are widened to 64 bits; VT_I8 is taken only when that
      // reader declines.
      if (QLxVariantReader::SmallInteger(v, n)) value.m_llValue = n;
      else if (v.vt == VT_I8) value.m_llValue = v.llVal;
      return true;
    case eQLxStringValue:
      // A null BSTR is a valid empty string, hence the test before its characters are read.
      if (v.vt == VT_BSTR)
        value.m_strValue = v.bstrVal ? CString(v.bstrVal, static_cast<int>(SysStringLen(v.bstrVal))) : CString();
      return true;
    case eQLxDoubleValue:
      if (v.vt == VT_R8) value.m_dValue = v.dblVal;
      return true;
    case eQLxStringListValue:
      // value starts as a copy of the stored option, so the list is handed over with its present
      // entries.
      QLxVariantReader::AppendStrings(v, value.m_strList);
      return true;
    case eQLxIntListValue:
      QLxVariantReader::AppendNumbers<INT>(v, VT_INT, value.m_intList);
      return true;
    case eQLxInt64ListValue:
      // The 64-bit reading is tried only when the INT reading reports failure.
      if (!QLxVariantReader::AppendNumbers<INT>(v, VT_INT, value.m_llList))
        QLxVariantReader::AppendNumbers<LONGLONG>(v, VT_I8, value.m_llList);
      return true;
  }
  return false;
}
