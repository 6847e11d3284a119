/*
 * Turns a failed HRESULT into a thrown _com_error and, on request, into readable text.
 * ErrorMessage tries the fixed table of system texts first, then the IDispatch number from WCode,
 * then plain hexadecimal. The text is built on the first request and kept in the exception, so
 * throwing costs no formatting.
 */
#include "platform/com/ComError.h"

#include <cwchar>

#include "platform/com/ComErrors.h"

namespace {

// The bounds are inclusive and unsigned, so WCode compares codes without the sign of HRESULT
// getting in the way. COM's own codes just below, such as REGDB_E_CLASSNOTREG (0x80040154), stay
// outside.
constexpr std::uint32_t kFirstDispatchError = 0x80040200u;
constexpr std::uint32_t kLastDispatchError = 0x8004FFFFu;

const wchar_t* systemText(HRESULT hr) {
  struct Entry {
    HRESULT hr;
    const wchar_t* text;
  };
  static const Entry kTexts[] = {
      {S_OK, L"The operation completed successfully."},
      {S_FALSE, L"Incorrect function."},
      {E_UNEXPECTED, L"Catastrophic failure"},
      {E_NOTIMPL, L"Not implemented"},
      {E_NOINTERFACE, L"No such interface supported"},
      {E_POINTER, L"Invalid pointer"},
      {E_FAIL, L"Unspecified error"},
      {E_OUTOFMEMORY, L"Not enough memory resources are available to complete this operation."},
      {E_INVALIDARG, L"The parameter is incorrect."},
      {CLASS_E_NOAGGREGATION, L"Class does not support aggregation (or class object is remote)"},
      {REGDB_E_CLASSNOTREG, L"Class not registered"},
      {CO_E_NOTINITIALIZED, L"CoInitialize has not been called."},
      {CO_E_CLASSSTRING, L"Invalid class string"},
      {RPC_E_CHANGED_MODE, L"Cannot change thread mode after it is set."},
      {DISP_E_UNKNOWNINTERFACE, L"Unknown interface."},
      {DISP_E_MEMBERNOTFOUND, L"Member not found."},
      {DISP_E_PARAMNOTFOUND, L"Parameter not found."},
      {DISP_E_TYPEMISMATCH, L"Type mismatch."},
      {DISP_E_UNKNOWNNAME, L"Unknown name."},
      {DISP_E_NONAMEDARGS, L"No named arguments."},
      {DISP_E_BADVARTYPE, L"Bad variable type."},
      {DISP_E_EXCEPTION, L"Exception occurred."},
      {DISP_E_OVERFLOW, L"Out of present range."},
      {DISP_E_BADINDEX, L"Invalid index."},
      {DISP_E_ARRAYISLOCKED, L"Memory is locked."},
      {DISP_E_BADPARAMCOUNT, L"Invalid number of parameters."},
      {DISP_E_PARAMNOTOPTIONAL, L"Parameter not optional."},
      {STG_E_INVALIDFUNCTION, L"Unable to perform requested operation."},
      {STG_E_INVALIDPOINTER, L"Invalid pointer error."},
      {STG_E_MEDIUMFULL, L"There is insufficient disk space to complete operation."},
  };
  for (const Entry& entry : kTexts)
    if (entry.hr == hr) return entry.text;
  return nullptr;
}

}  // namespace

WORD _com_error::WCode() const noexcept {
  const auto code = static_cast<std::uint32_t>(m_hr);
  if (code < kFirstDispatchError || code > kLastDispatchError) return 0;
  // 0x80040205 gives 5. The largest result is 0xFDFF, so the cast to WORD loses nothing.
  // 0x80040200 itself gives 0, the same as a code outside the range, and ErrorMessage then prints
  // it as an unknown error.
  return static_cast<WORD>(code - kFirstDispatchError);
}

const wchar_t* _com_error::ErrorMessage() const {
  if (m_message.empty()) {
    wchar_t buffer[64];
    if (const wchar_t* text = systemText(m_hr)) {
      m_message = text;
    } else if (const WORD wcode = WCode(); wcode != 0) {
      std::swprintf(buffer, 64, L"IDispatch error #%u", unsigned{wcode});
      m_message = buffer;
    } else {
      std::swprintf(buffer, 64, L"Unknown error 0x%X", static_cast<unsigned>(m_hr));
      m_message = buffer;
    }
  }
  // The pointer is into m_message, so it is valid no longer than this exception object.
  return m_message.c_str();
}

void _com_issue_error(HRESULT hr) { throw _com_error(hr); }
