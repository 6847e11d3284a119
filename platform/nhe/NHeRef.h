#pragma once
// A reference to a stored object that does not own it. Every host object is
// passed by one; an empty reference means "none" and is never an error.
//  1. NHeRef<KNxPart> part(object) refers to a live object (or to none for null).
//  2. HasTarget() is false once the object is deleted; GetTarget() is then null.
//  3. NHeRef<U> view(ref) is a typed view: empty when the object is not a U.
//     An object a segment made is checked by its lifeline's record of its
//     class first, without reading the object; any other by dynamic_cast.
//  4. References compare and order by the object's creation serial, never by
//     address, so containers keyed by references iterate in creation order.
//     A reference keeps its serial after its object is deleted, so it keeps its
//     place in an ordered container; an empty reference has serial 0.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/nhe/NHeIDed.h"

template <class T>
class NHeRef {
 public:
  NHeRef() = default;
  NHeRef(std::nullptr_t) {}
  NHeRef(T* object) {
    if (object) Set(static_cast<NHeIDed*>(object)->m_lifeline, object);
  }
  template <class U>
  NHeRef(const NHeRef<U>& other) {
    if (!other.HasTarget()) return;
    if (T* typed = Cast(other)) Set(other.m_lifeline, typed);
  }

  bool HasTarget() const { return m_lifeline && m_lifeline->object != nullptr; }
  T* GetTarget() const { return HasTarget() ? m_target : nullptr; }
  T* operator->() const { return GetTarget(); }
  T& operator*() const { return *GetTarget(); }
  std::uint64_t GetSerial() const { return m_lifeline ? m_lifeline->serial : 0; }
  void Clear() {
    m_lifeline.reset();
    m_target = nullptr;
  }

  template <class U>
  bool operator==(const NHeRef<U>& other) const {
    return GetSerial() == other.GetSerial();
  }
  template <class U>
  std::strong_ordering operator<=>(const NHeRef<U>& other) const {
    return GetSerial() <=> other.GetSerial();
  }

 private:
  template <class U>
  friend class NHeRef;
  using Lifeline = NHeIDed::Lifeline;

  template <class U>
  static T* Cast(const NHeRef<U>& other) {
    U* source = other.m_target;
    if constexpr (std::is_convertible_v<U*, T*>) {
      return source;
    } else {
      if constexpr (requires(U* p) { static_cast<T*>(p); })
        if (other.m_lifeline->type == &typeid(T)) return static_cast<T*>(source);
      return dynamic_cast<T*>(source);
    }
  }

  void Set(const std::shared_ptr<Lifeline>& lifeline, T* target) {
    m_lifeline = lifeline;
    m_target = target;
  }

  std::shared_ptr<Lifeline> m_lifeline;
  T* m_target = nullptr;  // meaningful only while the lifeline holds the object
};
