/*
 * Implements an owning wrapper around one BSTR. Operations that copy text in allocate the new
 * string before freeing the old one, so a failed allocation leaves the held text intact. Both
 * Append overloads end in append, and += turns their failure into an exception. Comparisons use
 * the stored length, so null equals empty and embedded NULs count.
 */
#include "platform/com/CComBSTR.h"

#include <algorithm>
#include <memory>
#include <cwchar>
#include <utility>

#include "platform/com/ComError.h"

namespace {

BSTR copyOf(BSTR text) { return text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr; }

BSTR mustAllocate(LPCOLESTR text) {
  // Null text is answered here, so a null from SysAllocString below can only mean failure.
  if (!text) return nullptr;
  BSTR result = SysAllocString(text);
  if (!result) _com_issue_error(E_OUTOFMEMORY);
  return result;
}

}  // namespace

CComBSTR::CComBSTR(LPCOLESTR text) : m_str(mustAllocate(text)) {}

CComBSTR::CComBSTR(int length, LPCOLESTR text) {
  if (length < 0) _com_issue_error(E_INVALIDARG);
  if (length == 0) return;
  m_str = SysAllocStringLen(text, static_cast<UINT>(length));
  if (!m_str) _com_issue_error(E_OUTOFMEMORY);
}

CComBSTR::CComBSTR(REFGUID id) {
  // The braced form has 32 hex digits, 4 hyphens and 2 braces, 38 characters, plus the NUL.
  OLECHAR text[39];
  StringFromGUID2(id, text, 39);
  m_str = mustAllocate(text);
}

CComBSTR::CComBSTR(const CComBSTR& other) : m_str(other.Copy()) {
  // Copy gives null both for a null source and for a failed allocation; only a non-null source
  // tells them apart.
  if (other.m_str && !m_str) _com_issue_error(E_OUTOFMEMORY);
}

CComBSTR& CComBSTR::operator=(LPCOLESTR text) {
  if (text != m_str) {
    BSTR copy = mustAllocate(text);
    SysFreeString(m_str);
    m_str = copy;
  }
  return *this;
}

CComBSTR& CComBSTR::operator=(const CComBSTR& other) {
  if (other.m_str != m_str) {
    BSTR copy = other.Copy();
    if (other.m_str && !copy) _com_issue_error(E_OUTOFMEMORY);
    SysFreeString(m_str);
    m_str = copy;
  }
  return *this;
}

CComBSTR& CComBSTR::operator=(CComBSTR&& other) noexcept {
  // std::addressof is needed because the class's own operator& returns the BSTR* inside.
  if (this != std::addressof(other)) Attach(other.Detach());
  return *this;
}

BSTR CComBSTR::Copy() const { return copyOf(m_str); }

HRESULT CComBSTR::CopyTo(BSTR* target) const {
  if (!target) return E_POINTER;
  *target = Copy();
  return (m_str && !*target) ? E_OUTOFMEMORY : S_OK;
}

void CComBSTR::Attach(BSTR text) {
  // Attaching the string already held must not free it, or m_str would dangle.
  if (text != m_str) {
    SysFreeString(m_str);
    m_str = text;
  }
}

BSTR CComBSTR::Detach() noexcept { return std::exchange(m_str, nullptr); }

void CComBSTR::Empty() { SysFreeString(std::exchange(m_str, nullptr)); }

HRESULT CComBSTR::append(const OLECHAR* text, UINT length) {
  if (length == 0) return S_OK;
  const UINT held = Length();
  // Null text reserves a zeroed buffer that the two copies fill: "ab" plus "cde" gets 5
  // characters, with "cde" written at offset 2. The old string is freed after both copies, since
  // text may point into it.
  BSTR joined = SysAllocStringLen(nullptr, held + length);
  if (!joined) return E_OUTOFMEMORY;
  if (held) std::wmemcpy(joined, m_str, held);
  std::wmemcpy(joined + held, text, length);
  SysFreeString(m_str);
  m_str = joined;
  return S_OK;
}

HRESULT CComBSTR::Append(LPCOLESTR text) {
  return text ? append(text, static_cast<UINT>(std::wcslen(text))) : S_OK;
}

HRESULT CComBSTR::Append(const CComBSTR& other) {
  // Appending a string to itself reads it before it is replaced.
  return append(other.m_str, other.Length());
}

CComBSTR& CComBSTR::operator+=(LPCOLESTR text) {
  if (FAILED(Append(text))) _com_issue_error(E_OUTOFMEMORY);
  return *this;
}

CComBSTR& CComBSTR::operator+=(const CComBSTR& other) {
  if (FAILED(Append(other))) _com_issue_error(E_OUTOFMEMORY);
  return *this;
}

bool CComBSTR::operator==(const CComBSTR& other) const {
  const UINT length = Length();
  // L"" replaces a null pointer so that wmemcmp gets a valid address even for length 0.
  return length == other.Length() && std::wmemcmp(m_str ? m_str : L"", other.m_str ? other.m_str : L"", length) == 0;
}

bool CComBSTR::operator==(LPCOLESTR text) const {
  const std::size_t length = text ? std::wcslen(text) : 0;
  // Plain text ends at its first NUL, so a held "a\0b" of length 3 differs from L"a" of length 1.
  return length == Length() && (length == 0 || std::wmemcmp(m_str, text, length) == 0);
}

bool CComBSTR::operator<(const CComBSTR& other) const {
  const OLECHAR* a = m_str ? m_str : L"";
  const OLECHAR* b = other.m_str ? other.m_str : L"";
  // Orders by raw character value without a locale; a prefix sorts first, so "ab" is less than
  // "abc".
  return std::lexicographical_compare(a, a + Length(), b, b + other.Length());
}
