#pragma once
// NameValueMap: the host's automation object through which automation callers
// pass named options in and get results out, an ordered list of (name,
// VARIANT) entries. Callers reach it late-bound, through IDispatch::Invoke by
// member id:
//   Add    method (name BSTR, value VARIANT): appends an entry; fails, changing
//          nothing, when the name is there already
//   Value  property with one argument, the name: get gives a copy of the
//          entry's value, put (the new value as the DISPID_PROPERTYPUT argument)
//          replaces it; both fail (E_INVALIDARG) when the name is absent
//   Count  property get: the number of entries, VT_I4
// Names are compared exactly, case counting.
// A test may make a member fail (E_FAIL, nothing changed) with standin::FailNext
// of "NameValueMap::Add", "NameValueMap::get_Value", "NameValueMap::put_Value"
// or "NameValueMap::get_Count".
#include "platform/com/IDispatch.h"

struct NameValueMap : IDispatch {};

template <>
struct ComInterface<NameValueMap> {
  static constexpr IID iid = "6E3B0C41-9A7D-4F2E-B5C8-1D0A4C3E2F01"_guid;
  using Base = IDispatch;
};

inline constexpr DISPID DISPID_NameValueMap_Add = 0x3004C01;
inline constexpr DISPID DISPID_NameValueMap_Value = 0x3004C02;
inline constexpr DISPID DISPID_NameValueMap_Count = 0x3004C03;
