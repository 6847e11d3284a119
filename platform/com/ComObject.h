#pragma once
// ComObject<I...>: the reference counting and QueryInterface of a COM object
// that implements the interfaces I... (and, through ComInterface<I>::Base,
// the interfaces they derive from). IUnknown is answered with the first
// interface's pointer, so every QueryInterface for IUnknown gives the same
// identity. List each interface once, the most derived: its bases come
// through Base.
//
// An object starts with one reference, its creator's, and deletes itself when
// the last reference is released:
//
//   class Widget : public ComObject<IWidget> { HRESULT Spin(LONG) override; };
//   CComPtr<IWidget> widget;
//   widget.Attach(new Widget);
//   // or, in a class factory: return ComCreate<Widget>(riid, object);
//
// standin::LiveComObjects() counts the objects alive.
#include <atomic>
#include <type_traits>
#include <utility>

#include "platform/com/IUnknown.h"

namespace comdetail {
void ObjectCreated();
void ObjectDestroyed();

// Gives `object` as interface I, or as one of I's bases, when `riid` names it.
template <class I>
bool CastTo(I* object, REFIID riid, void** out) {
  if (riid == uuidof<I>()) {
    *out = static_cast<void*>(object);
    return true;
  }
  using Base = typename ComInterface<I>::Base;
  if constexpr (std::is_void_v<Base>)
    return false;
  else
    return CastTo<Base>(static_cast<Base*>(object), riid, out);
}
}  // namespace comdetail

template <class First, class... Rest>
class ComObject : public First, public Rest... {
 public:
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (riid == IID_IUnknown) {
      *object = static_cast<void*>(static_cast<IUnknown*>(static_cast<First*>(this)));
    } else if (!(comdetail::CastTo<First>(this, riid, object) ||
                 (comdetail::CastTo<Rest>(this, riid, object) || ...))) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++m_references; }
  ULONG Release() override {
    const ULONG left = --m_references;
    if (left == 0) delete this;
    return left;
  }

 protected:
  ComObject() { comdetail::ObjectCreated(); }
  ~ComObject() override { comdetail::ObjectDestroyed(); }

 private:
  std::atomic<ULONG> m_references{1};
};

// Creates a T and hands it out as the interface `riid` names (the usual body
// of a class factory).
template <class T, class... Args>
HRESULT ComCreate(REFIID riid, void** object, Args&&... args) {
  if (!object) return E_POINTER;
  T* created = new T(std::forward<Args>(args)...);
  const HRESULT hr = created->QueryInterface(riid, object);
  created->Release();
  return hr;
}
