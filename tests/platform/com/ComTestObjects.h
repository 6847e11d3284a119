#pragma once
// Objects the COM tests hand around: a Probe implements a dual interface
// (IProbeDual, derived from IDispatch) and a plain one (IProbe); it counts
// its destruction, and Invoke answers member 1 with the sum of its VT_I4
// arguments.
#include "platform/com/DispatchObject.h"

struct IProbe : IUnknown {
  virtual int Tag() = 0;
};
template <>
struct ComInterface<IProbe> {
  static constexpr IID iid = "5B1E7A10-0C6F-4C8A-9D21-3F4A5B6C7D01"_guid;
  using Base = IUnknown;
};

struct IProbeDual : IDispatch {
  virtual int Twice(int value) = 0;
};
template <>
struct ComInterface<IProbeDual> {
  static constexpr IID iid = "5B1E7A10-0C6F-4C8A-9D21-3F4A5B6C7D02"_guid;
  using Base = IDispatch;
};

namespace comtest {

class Probe : public DispatchObject<IProbeDual, IProbe> {
 public:
  explicit Probe(int* destroyed = nullptr, int tag = 0) : m_destroyed(destroyed), m_tag(tag) {}

  int Tag() override { return m_tag; }
  int Twice(int value) override { return 2 * value; }
  HRESULT Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                 UINT* argError) override {
    if (member != 1) return DISP_E_MEMBERNOTFOUND;
    LONG sum = 0;
    for (UINT i = 0; i < params->cArgs; ++i) {
      VARIANT arg;
      VariantInit(&arg);
      if (HRESULT hr = DispGetParam(params, i, VT_I4, &arg, argError); FAILED(hr)) return hr;
      sum += arg.lVal;
    }
    if (result) {
      result->vt = VT_I4;
      result->lVal = sum;
    }
    return S_OK;
  }

 private:
  ~Probe() override {
    if (m_destroyed) ++*m_destroyed;
  }

  int* m_destroyed;
  int m_tag;
};

// The object's reference count, read without changing it.
template <class T>
ULONG References(T* object) {
  object->AddRef();
  return object->Release();
}

}  // namespace comtest
