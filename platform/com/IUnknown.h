#pragma once
// The root of every COM interface, and the way code names an interface's id.
//
// Each interface has a ComInterface<I> specialisation giving its IID and the
// interface it derives from (Base; void for IUnknown). uuidof<I>() reads it
// (Windows code writes __uuidof(I)); ComObject walks Base to answer
// QueryInterface for the bases too. Declaring an interface:
//
//   struct IWidget : IUnknown { virtual HRESULT Spin(LONG turns) = 0; };
//   template <> struct ComInterface<IWidget> {
//     static constexpr IID iid = "1C7A0F00-0000-4000-8000-000000000001"_guid;
//     using Base = IUnknown;
//   };
//
// An object lives as long as it holds references; it is never deleted through
// an interface pointer (the destructor is protected), only by its last Release.
#include "platform/com/ComTypes.h"
#include "platform/com/Guid.h"

struct IUnknown {
  virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

template <class I>
struct ComInterface;

template <class I>
constexpr const IID& uuidof() {
  return ComInterface<I>::iid;
}

inline constexpr IID IID_IUnknown = "00000000-0000-0000-C000-000000000046"_guid;

template <>
struct ComInterface<IUnknown> {
  static constexpr IID iid = IID_IUnknown;
  using Base = void;
};
