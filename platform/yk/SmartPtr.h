#pragma once
// The host's intrusive smart pointer. T supplies IncRef(), DecRef() and
// UnReferenced(); the pointer never owns an object it does not count.
//  1. Taking a non-null object (construction, assignment) calls IncRef.
//  2. Dropping it (destruction, reset, re-assignment) calls DecRef, then deletes
//     the object through its virtual destructor when UnReferenced() is true.
//  3. Assigning the object the pointer already holds changes nothing.
#include <cstddef>
#include <utility>

template <class T>
class SmartPtr {
 public:
  SmartPtr() = default;
  SmartPtr(std::nullptr_t) {}
  SmartPtr(T* object) : m_p(object) { take(); }
  SmartPtr(const SmartPtr& other) : m_p(other.m_p) { take(); }
  SmartPtr(SmartPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
  template <class U>
  SmartPtr(const SmartPtr<U>& other) : m_p(other.Get()) { take(); }
  ~SmartPtr() { drop(); }

  SmartPtr& operator=(T* object) {
    if (object == m_p) return *this;
    T* old = m_p;
    m_p = object;
    take();
    release(old);
    return *this;
  }
  SmartPtr& operator=(const SmartPtr& other) { return *this = other.m_p; }
  SmartPtr& operator=(SmartPtr&& other) noexcept {
    if (this != &other) {
      T* old = m_p;
      m_p = std::exchange(other.m_p, nullptr);
      release(old);
    }
    return *this;
  }

  void Reset() { *this = static_cast<T*>(nullptr); }
  T* Get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  explicit operator bool() const { return m_p != nullptr; }
  bool operator==(const SmartPtr& other) const { return m_p == other.m_p; }
  bool operator==(const T* other) const { return m_p == other; }

 private:
  void take() {
    if (m_p) m_p->IncRef();
  }
  void drop() { release(std::exchange(m_p, nullptr)); }
  static void release(T* object) {
    if (!object) return;
    object->DecRef();
    if (object->UnReferenced()) delete object;
  }

  T* m_p = nullptr;
};
