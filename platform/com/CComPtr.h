#pragma once
// CComPtr<T>: holds one reference to a COM object (p) and releases it. Copying
// adds a reference; Attach and Detach hand a reference over without counting.
// &ptr gives the T** an out parameter fills; ptr must be empty then.
// CoCreateInstance and QueryInterface ask for T's (or Q's) interface id.
#include <cassert>
#include <memory>
#include <utility>

#include "platform/com/ComRuntime.h"
#include "platform/com/IUnknown.h"

template <class T>
class CComPtr {
 public:
  CComPtr() noexcept = default;
  CComPtr(T* object) noexcept : p(object) {
    if (p) p->AddRef();
  }
  CComPtr(const CComPtr& other) noexcept : CComPtr(other.p) {}
  CComPtr(CComPtr&& other) noexcept : p(std::exchange(other.p, nullptr)) {}
  ~CComPtr() { Release(); }

  CComPtr& operator=(T* object) noexcept {
    if (object != p) {
      if (object) object->AddRef();
      if (T* old = std::exchange(p, object)) old->Release();
    }
    return *this;
  }
  CComPtr& operator=(const CComPtr& other) noexcept { return *this = other.p; }
  CComPtr& operator=(CComPtr&& other) noexcept {
    if (this != std::addressof(other)) Attach(other.Detach());
    return *this;
  }

  operator T*() const noexcept { return p; }
  T& operator*() const noexcept { return *p; }
  T* operator->() const noexcept {
    assert(p && "a call through an empty CComPtr");
    return p;
  }
  T** operator&() noexcept {
    assert(!p && "an out parameter would overwrite a held reference");
    return &p;
  }
  bool operator!() const noexcept { return p == nullptr; }

  void Release() noexcept {
    if (T* old = std::exchange(p, nullptr)) old->Release();
  }
  void Attach(T* object) noexcept {
    if (T* old = std::exchange(p, object)) old->Release();
  }
  T* Detach() noexcept { return std::exchange(p, nullptr); }
  HRESULT CopyTo(T** target) const noexcept {
    if (!target) return E_POINTER;
    *target = p;
    if (p) p->AddRef();
    return S_OK;
  }

  HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer = nullptr, DWORD context = CLSCTX_ALL) {
    assert(!p && "CoCreateInstance into a CComPtr that holds an object");
    void* created = nullptr;
    const HRESULT hr = ::CoCreateInstance(clsid, outer, context, uuidof<T>(), &created);
    p = static_cast<T*>(created);
    return hr;
  }

  template <class Q>
  HRESULT QueryInterface(Q** target) const {
    if (!target) return E_POINTER;
    *target = nullptr;
    if (!p) return E_POINTER;
    void* found = nullptr;
    const HRESULT hr = p->QueryInterface(uuidof<Q>(), &found);
    *target = static_cast<Q*>(found);
    return hr;
  }

  // Whether `other` is the same object (compared by IUnknown identity).
  bool IsEqualObject(IUnknown* other) const {
    if (!p || !other) return !p && !other;
    void* mine = nullptr;
    void* theirs = nullptr;
    p->QueryInterface(IID_IUnknown, &mine);
    other->QueryInterface(IID_IUnknown, &theirs);
    const bool same = mine == theirs;
    if (mine) static_cast<IUnknown*>(mine)->Release();
    if (theirs) static_cast<IUnknown*>(theirs)->Release();
    return same;
  }

  T* p = nullptr;
};
