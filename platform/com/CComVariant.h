#pragma once
// CComVariant: a VARIANT that owns its payload and clears it when destroyed.
// It is a VARIANT (same size and layout), so &variant passes where a VARIANT*
// is asked for and an array of them is an array of VARIANTARG.
//
// The constructor or assignment of a C++ value picks the type: bool VT_BOOL
// (VARIANT_TRUE is -1), int/LONG VT_I4 (or VT_INT, VT_ERROR when asked),
// unsigned int/ULONG VT_UI4, short VT_I2, unsigned short VT_UI2, BYTE VT_UI1,
// char VT_I1, LONGLONG (any 64-bit signed) VT_I8, ULONGLONG VT_UI8, float
// VT_R4, double VT_R8, const wchar_t* VT_BSTR (a copy up to the NUL; null
// stays a null BSTR), CComBSTR VT_BSTR (a copy of its full length),
// IDispatch*/IUnknown* VT_DISPATCH/VT_UNKNOWN (one more reference), a
// SAFEARRAY VT_ARRAY | its type (a copy; a null array throws E_INVALIDARG).
// Narrow text is not taken.
//
// Copying copies deeply (VariantCopy); a constructor or assignment that cannot
// copy throws _com_error with the failure (an assignment leaves VT_ERROR with
// the code behind). Clear, Copy, Attach, Detach and ChangeType return the
// HRESULT instead.
#include "platform/com/CComBSTR.h"
#include "platform/com/Variant.h"

class CComVariant : public VARIANT {
 public:
  CComVariant() noexcept { VariantInit(this); }
  CComVariant(const CComVariant& other);
  CComVariant(const VARIANT& other);
  CComVariant(CComVariant&& other) noexcept;
  CComVariant(bool value);
  CComVariant(int value, VARTYPE type = VT_I4);
  CComVariant(unsigned int value, VARTYPE type = VT_UI4);
  CComVariant(short value);
  CComVariant(unsigned short value);
  CComVariant(BYTE value);
  CComVariant(char value);
  CComVariant(long value);
  CComVariant(long long value);
  CComVariant(unsigned long value);
  CComVariant(unsigned long long value);
  CComVariant(float value);
  CComVariant(double value);
  CComVariant(LPCOLESTR text);
  CComVariant(const CComBSTR& text);
  CComVariant(IDispatch* object);
  CComVariant(IUnknown* object);
  CComVariant(const SAFEARRAY* array);
  CComVariant(const char*) = delete;
  ~CComVariant() { VariantClear(this); }

  CComVariant& operator=(const CComVariant& other);
  CComVariant& operator=(const VARIANT& other);
  CComVariant& operator=(CComVariant&& other) noexcept;
  CComVariant& operator=(bool value);
  CComVariant& operator=(int value);
  CComVariant& operator=(LONGLONG value);
  CComVariant& operator=(long long value) { return *this = static_cast<LONGLONG>(value); }
  CComVariant& operator=(double value);
  CComVariant& operator=(LPCOLESTR text);
  CComVariant& operator=(const CComBSTR& text);
  CComVariant& operator=(IDispatch* object);
  CComVariant& operator=(IUnknown* object);
  CComVariant& operator=(const char*) = delete;

  HRESULT Clear() { return VariantClear(this); }
  HRESULT Copy(const VARIANT* source) { return VariantCopy(this, source); }
  // Takes over `source`'s payload without copying; `source` is left VT_EMPTY.
  HRESULT Attach(VARIANT* source);
  // Clears `target` and moves the payload there; this is left VT_EMPTY.
  HRESULT Detach(VARIANT* target);
  // Converts `source` (this when null) to `type` into this.
  HRESULT ChangeType(VARTYPE type, const VARIANT* source = nullptr);

  // Same type and value: text by content (null equals empty), numbers by
  // value, interfaces and arrays by pointer; VT_EMPTY equals VT_EMPTY.
  bool operator==(const VARIANT& other) const;
  bool operator==(const CComVariant& other) const { return *this == static_cast<const VARIANT&>(other); }

 private:
  VARIANT& base() { return *this; }
  void clearOrThrow();
  void copyOrThrow(const VARIANT& source);
  void setText(BSTR copy, bool failed);
};

static_assert(sizeof(CComVariant) == sizeof(VARIANT));
