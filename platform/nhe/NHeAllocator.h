#pragma once
// The object store's allocator for the lists it hands between host and client
// (std::vector<T, NHeAllocator<T>>). It draws from the ordinary heap; all
// instances are interchangeable.
#include <cstddef>
#include <new>

template <class T>
class NHeAllocator {
 public:
  using value_type = T;

  NHeAllocator() = default;
  template <class U>
  NHeAllocator(const NHeAllocator<U>&) {}

  T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T))); }
  void deallocate(T* pointer, std::size_t) { ::operator delete(pointer); }

  template <class U>
  friend bool operator==(const NHeAllocator&, const NHeAllocator<U>&) {
    return true;
  }
};
