#pragma once
// Memory for the small blocks of element trees (nodes, child handles, content
// lists). A tree is built and dropped whole, tens of thousands of blocks at a
// time, which the general heap serves slowly; the pool hands out blocks from
// 32 KiB regions instead, each thread filling one region at a time, and gives a
// region back when every block taken from it has gone (from any thread).
//
//  1. NQxXmlPool::Allocate(bytes) / Deallocate(pointer, bytes): the same size
//     both ways; blocks over kMaxPooled bytes come from the general heap.
//  2. NQxXmlPoolAllocator<T> puts a standard container or allocate_shared on it.
//
// The object store's objects and lifelines and the kernel's entities are drawn
// from it too (NHeIDed, ENTITY), for the same reason and so that objects made
// one after another lie together.
// A region stays while any block of it lives, so a tree kept in part holds the
// regions of its live blocks. Regions are cut from 2 MiB spans mapped apart
// and advised for huge pages; empty ones are kept for reuse, up to 64 MiB.
// Built with AddressSanitizer, every block comes from the general heap, so
// that misuse is still caught.
#include <cstddef>
#include <new>

struct NQxXmlPool {
  static constexpr std::size_t kMaxPooled = 8192;

  static void* Allocate(std::size_t bytes);
  static void Deallocate(void* pointer, std::size_t bytes) noexcept;
};

template <typename T>
struct NQxXmlPoolAllocator {
  using value_type = T;

  NQxXmlPoolAllocator() = default;
  template <typename U>
  NQxXmlPoolAllocator(const NQxXmlPoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(NQxXmlPool::Allocate(n * sizeof(T)));
  }
  void deallocate(T* pointer, std::size_t n) noexcept { NQxXmlPool::Deallocate(pointer, n * sizeof(T)); }

  template <typename U>
  bool operator==(const NQxXmlPoolAllocator<U>&) const noexcept {
    return true;
  }
};
