#pragma once
// The modeling interface's handles of kernel entities. A handle holds exactly
// one kernel pointer (null: no entity) and owns nothing; the entity belongs to
// its body and partition.
//  - Handles order by the entity's tag (PYxEntityTag; no entity is tag 0),
//    never by address, so sets and maps of handles keep one order run to run;
//    they are equal when they hold the same entity.
//  - A typed handle (PYxBODY, PYxFACE, PYxEDGE, PYxCOEDGE) converts to
//    PYxENTITY; the way back is a checked view, explicit, and empty when the
//    entity is of another kind: PYxFACE face(entity).
#include <compare>
#include <type_traits>
#include <typeinfo>

#include "platform/kernel/PYxTopology.h"

template <class T>
class PYxHandle {
 public:
  PYxHandle() = default;
  explicit PYxHandle(T* entity) : m_entity(entity) {}
  template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
  PYxHandle(const PYxHandle<U>& typed) : m_entity(typed.get()) {}
  template <class U>
    requires(std::is_base_of_v<U, T> && !std::is_same_v<T, U>)
  explicit PYxHandle(const PYxHandle<U>& general) : m_entity(View(general.get())) {}

  T* get() const { return m_entity; }
  T* operator->() const { return m_entity; }
  T& operator*() const { return *m_entity; }
  bool IsNull() const { return m_entity == nullptr; }
  explicit operator bool() const { return m_entity != nullptr; }

  friend bool operator==(const PYxHandle& a, const PYxHandle& b) { return a.m_entity == b.m_entity; }
  friend std::strong_ordering operator<=>(const PYxHandle& a, const PYxHandle& b) {
    return a.tag() <=> b.tag();
  }

 private:
  // An entity of exactly the kind needs no search of the class tree.
  template <class U>
  static T* View(U* entity) {
    if constexpr (requires(U* p) { static_cast<T*>(p); })
      if (entity && typeid(*entity) == typeid(T)) return static_cast<T*>(entity);
    return dynamic_cast<T*>(entity);
  }
  int tag() const { return m_entity ? static_cast<const ENTITY*>(m_entity)->tag() : 0; }
  T* m_entity = nullptr;
};

using PYxENTITY = PYxHandle<ENTITY>;
using PYxBODY = PYxHandle<BODY>;
using PYxFACE = PYxHandle<FACE>;
using PYxEDGE = PYxHandle<EDGE>;
using PYxCOEDGE = PYxHandle<COEDGE>;

// The tag of the handle's entity; 0 for none.
inline int PYxEntityTag(const PYxENTITY& entity) { return entity ? entity->tag() : 0; }
