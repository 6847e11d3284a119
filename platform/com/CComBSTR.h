#pragma once
// CComBSTR: owns one BSTR (m_str, null for the empty string) and frees it.
// Construction and assignment copy the text (a const wchar_t* up to its NUL,
// another CComBSTR with its full length); Attach and Detach hand a BSTR over
// without copying, and &bstr gives the BSTR* an out parameter fills (freeing
// whatever was held is the caller's business, as in ATL). A null and an empty
// string compare equal.
//
// A failed allocation in a constructor, an assignment or += throws
// _com_error(E_OUTOFMEMORY); Copy, CopyTo and Append report it instead.
#include "platform/com/Bstr.h"
#include "platform/com/Guid.h"

class CComBSTR {
 public:
  CComBSTR() noexcept = default;
  CComBSTR(LPCOLESTR text);
  // The first `length` characters of `text`; empty for 0.
  CComBSTR(int length, LPCOLESTR text);
  // The registry form of the GUID, "{...}".
  explicit CComBSTR(REFGUID id);
  CComBSTR(const CComBSTR& other);
  CComBSTR(CComBSTR&& other) noexcept : m_str(other.Detach()) {}
  ~CComBSTR() { SysFreeString(m_str); }

  CComBSTR& operator=(LPCOLESTR text);
  CComBSTR& operator=(const CComBSTR& other);
  CComBSTR& operator=(CComBSTR&& other) noexcept;

  unsigned int Length() const { return SysStringLen(m_str); }
  unsigned int ByteLength() const { return SysStringByteLen(m_str); }
  operator BSTR() const { return m_str; }
  BSTR* operator&() { return &m_str; }
  bool operator!() const { return m_str == nullptr; }

  // A new copy the caller frees; null for an empty string or a failure.
  BSTR Copy() const;
  HRESULT CopyTo(BSTR* target) const;
  void Attach(BSTR text);
  BSTR Detach() noexcept;
  void Empty();

  HRESULT Append(LPCOLESTR text);
  HRESULT Append(const CComBSTR& other);
  CComBSTR& operator+=(LPCOLESTR text);
  CComBSTR& operator+=(const CComBSTR& other);

  bool operator==(const CComBSTR& other) const;
  bool operator==(LPCOLESTR text) const;
  bool operator<(const CComBSTR& other) const;

  BSTR m_str = nullptr;

 private:
  HRESULT append(const OLECHAR* text, UINT length);
};
