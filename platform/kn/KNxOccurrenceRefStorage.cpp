/*
 * Hands out storage for occurrence references from slabs of equal blocks, so that objects made in
 * a row can lie side by side. A block comes from the free list first, else from the next unused
 * place in the slabs, with one mutex guarding both. Larger sizes, and builds with the address
 * sanitizer, use the global operator new instead.
 */
#include "platform/kn/KNxOccurrenceRefStorage.h"

#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "platform/kn/KNxBodyOccurrenceRef.h"

#if defined(__SANITIZE_ADDRESS__)
#define QLX_REF_STORAGE_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QLX_REF_STORAGE_POOLED 0
#endif
#endif
#ifndef QLX_REF_STORAGE_POOLED
#define QLX_REF_STORAGE_POOLED 1
#endif

namespace {
constexpr std::size_t kBlockSize =
    sizeof(KNxOccurrenceRef) > sizeof(KNxBodyOccurrenceRef) ? sizeof(KNxOccurrenceRef) : sizeof(KNxBodyOccurrenceRef);
constexpr std::size_t kBlockAlign = alignof(std::max_align_t);
// Rounded up so that every block in a slab stays aligned: with an alignment of 16, 100 bytes take
// a stride of 112.
constexpr std::size_t kStride = (kBlockSize + kBlockAlign - 1) / kBlockAlign * kBlockAlign;
constexpr std::size_t kBlocksPerSlab = 4096;

struct FreeBlock {
  FreeBlock* next;
};

class Pool {
 public:
  void* Allocate() {
    std::lock_guard lock(m_mutex);
    ++m_inUse;
    if (m_free) return std::exchange(m_free, m_free->next);
    if (m_slab == m_slabs.size()) m_slabs.push_back(std::make_unique<Slab>());
    std::byte* block = m_slabs[m_slab]->bytes + m_next * kStride;
    if (++m_next == kBlocksPerSlab) {
      m_next = 0;
      ++m_slab;
    }
    return block;
  }

  void Release(void* block) noexcept {
    std::lock_guard lock(m_mutex);
    // The free list must be dropped along with the restart: its blocks are handed out again by
    // position, and a kept list would give them out twice. The slabs stay allocated for reuse.
    if (--m_inUse == 0) {
      // Nothing is in use: start again at the first slab, in order.
      m_free = nullptr;
      m_slab = 0;
      m_next = 0;
      return;
    }
    m_free = new (block) FreeBlock{m_free};
  }

 private:
  struct Slab {
    alignas(kBlockAlign) std::byte bytes[kBlocksPerSlab * kStride];
  };
  std::mutex m_mutex;
  std::vector<std::unique_ptr<Slab>> m_slabs;
  std::size_t m_slab = 0;  // the slab the next new block comes from
  std::size_t m_next = 0;  // its next unused block
  FreeBlock* m_free = nullptr;
  std::size_t m_inUse = 0;
};

Pool& pool() {
  static Pool* instance = new Pool();  // outlives every static object that may still free a block
  return *instance;
}
}  // namespace

void* KNxOccurrenceRefStorage::Allocate(std::size_t size) {
  if (!QLX_REF_STORAGE_POOLED || size > kBlockSize) return ::operator new(size);
  return pool().Allocate();
}

void KNxOccurrenceRefStorage::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
  // The size must match the one given to Allocate, as it decides which allocator gets the block
  // back.
  if (!QLX_REF_STORAGE_POOLED || size > kBlockSize) {
    ::operator delete(block);
    return;
  }
  pool().Release(block);
}
