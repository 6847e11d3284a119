#include "platform/zox/NQxXmlPool.h"

#include <pthread.h>

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define NQX_XML_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NQX_XML_POOL_OFF 1
#endif
#endif

#ifndef NQX_XML_POOL_OFF

namespace {

// Small enough that, with its alignment, a region comes from the heap and not
// from a mapping of its own.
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

void freeRegion(Region* region) {
  region->~Region();
  ::operator delete(static_cast<void*>(region), std::align_val_t(kRegionBytes));
}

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
    if (!next) next = new (::operator new(kRegionBytes, std::align_val_t(kRegionBytes))) Region;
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
