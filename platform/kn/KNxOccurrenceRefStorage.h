#pragma once
// Storage for the occurrence-reference objects (KNxOccurrenceRef and its body
// kind) and their lifelines (Allocator): blocks of one size carved from large
// slabs, so that the objects of one computation lie side by side in the order
// they were made. A freed block
// is used again; once no block is in use the next object starts again at the
// first slab. The slabs are kept for the life of the process. Other sizes, and
// every size under AddressSanitizer (so that it still sees each object), go to
// the global heap. Safe to use from several threads.
#include <cstddef>

namespace KNxOccurrenceRefStorage {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Release(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};
}  // namespace KNxOccurrenceRefStorage
