#pragma once
// DispatchObject<I...>: a ComObject whose first interface is IDispatch or
// derives from it, answering the type-information members for an object that
// has no type description: no type information, and no names (every name is
// DISP_E_UNKNOWNNAME). The object implements Invoke by member id, reading its
// arguments with DispGetParam; it may override GetIDsOfNames to offer names.
#include "platform/com/ComObject.h"
#include "platform/com/IDispatch.h"

template <class First, class... Rest>
class DispatchObject : public ComObject<First, Rest...> {
  static_assert(std::is_base_of_v<IDispatch, First>, "the first interface is a dispatch interface");

 public:
  HRESULT GetTypeInfoCount(UINT* count) override {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    return DISP_E_BADINDEX;
  }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override {
    if (!ids) return E_INVALIDARG;
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
};
