/*
 * Declares a dispatch object whose calls arrive through Invoke and end in private helpers that
 * share one vector of entries.
 */
#pragma once
// The stand-in host's NameValueMap (see NameValueMap.h): entries in the order
// they were added. Tests build one with standin::NewNameValueMap.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/automation/NameValueMap.h"
#include "platform/com/CComVariant.h"
#include "platform/com/DispatchObject.h"

class NameValueMapObject : public DispatchObject<NameValueMap> {
 public:
  struct Entry {
    std::wstring name;
    CComVariant value;
  };

  NameValueMapObject() = default;

  HRESULT Invoke(DISPID member, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, UINT* argError) override;

  // This refers to the live vector: a later add may reallocate it and invalidate pointers or
  // iterators to entries.
  const std::vector<Entry>& Entries() const { return m_entries; }

 private:
  // Being private, it keeps the object off the stack and out of reach of a direct delete.
  ~NameValueMapObject() override = default;

  HRESULT add(DISPPARAMS* params, UINT* argError);
  HRESULT getValue(DISPPARAMS* params, VARIANT* result, UINT* argError) const;
  HRESULT putValue(DISPPARAMS* params, UINT* argError);
  // The largest size_t, a value no index into the vector can reach.
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  std::size_t indexOf(const std::wstring& name) const;

  std::vector<Entry> m_entries;
};
