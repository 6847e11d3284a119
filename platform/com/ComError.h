#pragma once
// _com_error: the exception of the COM support library, holding the failed
// HRESULT. ErrorMessage() gives the system's text for the code ("Unspecified
// error" for E_FAIL), "IDispatch error #n" for the codes that IDispatch
// members define (0x80040200 + n), and "Unknown error 0x<code>" otherwise.
// It is not a std::exception, as on Windows: catch it by its own type.
//
// The wrappers here (CComBSTR, CComVariant) also report a failed allocation
// with _com_issue_error(E_OUTOFMEMORY).
#include <string>

#include "platform/com/ComTypes.h"

class _com_error {
 public:
  explicit _com_error(HRESULT hr) noexcept : m_hr(hr) {}

  HRESULT Error() const noexcept { return m_hr; }
  // The IDispatch error number, 0 for a code outside that range.
  WORD WCode() const noexcept;
  const wchar_t* ErrorMessage() const;

 private:
  HRESULT m_hr;
  mutable std::wstring m_message;
};

[[noreturn]] void _com_issue_error(HRESULT hr);
