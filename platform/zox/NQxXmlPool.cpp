#include "platform/zox/NQxXmlPool.h"

#include <pthread.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define NQX_XML_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NQX_XML_POOL_OFF 1
#endif
#endif

#ifndef NQX_XML_POOL_OFF

namespace {

constexpr std::size_t kRegionBytes = 32 * 1024;
constexpr std::size_t kAlign = alignof(std::max_align_t);

// The thread that runs the call, as a number that is never 0.
std::uintptr_t thisThread() { return static_cast<std::uintptr_t>(pthread_self()); }

// A region's header. live counts the blocks out of it; while a thread fills
// the region it also holds kFilling, so that frees by other threads never
// bring it to zero then. The filling thread keeps its own counts in the
// header, without atomic steps (it alone touches them), and settles them into
// live when it moves on to another region.
struct Region {
  std::atomic<std::uint64_t> live{0};
  std::atomic<std::uintptr_t> filler{0};  // the thread filling it, or 0
  std::size_t used = 0;
  std::uint64_t handedOut = 0;
  std::uint64_t givenBack = 0;
};
constexpr std::uint64_t kFilling = std::uint64_t{1} << 62;
constexpr std::size_t kHeader = (sizeof(Region) + kAlign - 1) / kAlign * kAlign;
static_assert(kHeader + NQxXmlPool::kMaxPooled <= kRegionBytes);

// Where empty regions wait to be filled again, by any thread. Regions are cut
// from 2 MiB spans of a mapping of their own, which the kernel is asked to
// back with huge pages: a large model's objects then lie in few pages, and a
// walk over them misses the address-translation cache far less than over
// regions scattered through the heap. Up to kKeptRegions empty regions are
// kept (64 MiB); one given back beyond that goes back to the system.
class RegionStock {
 public:
  static RegionStock& Get() {
    // Never destroyed: threads may give back regions while the process ends.
    static RegionStock* const stock = new RegionStock;
    return *stock;
  }

  Region* Take() {
    void* memory = nullptr;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_empty) cutSpan();
      memory = std::exchange(m_empty, m_empty->next);
      --m_count;
    }
    return new (memory) Region;
  }

  void Give(Region* region) noexcept {
    region->~Region();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_count >= kKeptRegions) {
      ::munmap(region, kRegionBytes);
      return;
    }
    m_empty = new (region) Empty{m_empty};
    ++m_count;
  }

 private:
  struct Empty {
    Empty* next;
  };
  static constexpr std::size_t kSpanBytes = std::size_t{2} << 20;
  static constexpr std::size_t kKeptRegions = (std::size_t{64} << 20) / kRegionBytes;

  // Maps one span aligned to its size (a mapping twice as large, trimmed at
  // both ends) and lists its regions as empty. Throws std::bad_alloc when the
  // system has no memory to give, as the general heap would.
  void cutSpan() {
    void* mapped = ::mmap(nullptr, 2 * kSpanBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kSpanBytes - 1) & ~(kSpanBytes - 1);
    if (aligned > start) ::munmap(mapped, aligned - start);
    if (const std::uintptr_t end = aligned + kSpanBytes; end < start + 2 * kSpanBytes)
      ::munmap(reinterpret_cast<void*>(end), start + 2 * kSpanBytes - end);
    auto* span = reinterpret_cast<char*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(span, kSpanBytes, MADV_HUGEPAGE);  // advice only: without it the span still works
#endif
    // Listed from the end, so that the span is filled from its start.
    for (std::size_t offset = kSpanBytes; offset > 0; offset -= kRegionBytes) {
      m_empty = new (span + offset - kRegionBytes) Empty{m_empty};
      ++m_count;
    }
  }

  std::mutex m_mutex;
  Empty* m_empty = nullptr;
  std::size_t m_count = 0;
};

void freeRegion(Region* region) { RegionStock::Get().Give(region); }

// The region one thread fills, and one empty region it keeps for the next
// fill, so that a tree built and dropped over and over does not go to the
// heap for every region.
struct Filling {
  Region* region = nullptr;
  Region* spare = nullptr;
  bool gone = false;

  Filling() = default;
  Filling(const Filling&) = delete;
  Filling& operator=(const Filling&) = delete;
  ~Filling() {
    settle();
    if (spare) freeRegion(spare);
    spare = nullptr;
    gone = true;
  }

  void recycle(Region* empty) {
    if (spare || gone) {
      freeRegion(empty);
      return;
    }
    spare = empty;
  }
  void settle() {
    Region* left = region;
    if (!left) return;
    region = nullptr;
    left->filler.store(0, std::memory_order_relaxed);
    const std::uint64_t held = kFilling - left->handedOut + left->givenBack;
    if (left->live.fetch_sub(held, std::memory_order_acq_rel) == held) recycle(left);
  }
  Region* start() {
    settle();
    Region* next = spare;
    spare = nullptr;
    if (!next) next = RegionStock::Get().Take();
    next->live.store(kFilling, std::memory_order_relaxed);
    next->used = kHeader;
    next->handedOut = 0;
    next->givenBack = 0;
    next->filler.store(thisThread(), std::memory_order_relaxed);
    region = next;
    return next;
  }
};

thread_local Filling t_filling;

}  // namespace

void* NQxXmlPool::Allocate(std::size_t bytes) {
  if (bytes > kMaxPooled) return ::operator new(bytes);
  bytes = bytes == 0 ? kAlign : (bytes + kAlign - 1) & ~(kAlign - 1);
  Region* region = t_filling.region;
  if (!region || region->used + bytes > kRegionBytes) region = t_filling.start();
  void* block = reinterpret_cast<char*>(region) + region->used;
  region->used += bytes;
  ++region->handedOut;
  return block;
}

void NQxXmlPool::Deallocate(void* pointer, std::size_t bytes) noexcept {
  if (!pointer) return;
  if (bytes > kMaxPooled) {
    ::operator delete(pointer);
    return;
  }
  auto* region = reinterpret_cast<Region*>(reinterpret_cast<std::uintptr_t>(pointer) &
                                           ~static_cast<std::uintptr_t>(kRegionBytes - 1));
  if (region->filler.load(std::memory_order_relaxed) == thisThread()) {
    // Everything handed out came back and no other thread gave any back: the
    // region is filled again from its start, while it is still in the cache.
    if (++region->givenBack == region->handedOut &&
        region->live.load(std::memory_order_acquire) == kFilling) {
      region->used = kHeader;
      region->handedOut = 0;
      region->givenBack = 0;
    }
    return;
  }
  if (region->live.fetch_sub(1, std::memory_order_acq_rel) == 1) t_filling.recycle(region);
}

#else

void* NQxXmlPool::Allocate(std::size_t bytes) { return ::operator new(bytes); }

void NQxXmlPool::Deallocate(void* pointer, std::size_t) noexcept { ::operator delete(pointer); }

#endif
