#include "platform/zox/NQxXmlPool.h"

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

// A region's count of the blocks out of it. While a thread fills the region
// the count also holds kFilling, so that frees (from any thread) never bring it
// to zero then; the filling thread counts what it hands out on its own and
// settles when it moves on.
struct Region {
  std::atomic<std::uint64_t> live{0};
};
constexpr std::uint64_t kFilling = std::uint64_t{1} << 62;
constexpr std::size_t kHeader = (sizeof(Region) + kAlign - 1) / kAlign * kAlign;
static_assert(kHeader + NQxXmlPool::kMaxPooled <= kRegionBytes);

void freeRegion(Region* region) {
  region->~Region();
  ::operator delete(static_cast<void*>(region), std::align_val_t(kRegionBytes));
}

// What one thread fills, and one empty region it keeps for the next fill, so
// that a tree built and dropped over and over does not go to the system for
// every region.
struct Filling {
  Region* region = nullptr;
  std::size_t used = kRegionBytes;
  std::uint64_t handedOut = 0;
  // Blocks of the region being filled that this thread gave back: counted
  // here, without the atomic step, and settled with the rest.
  std::uint64_t givenBack = 0;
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
    if (!region) return;
    const std::uint64_t held = kFilling - handedOut + givenBack;
    Region* left = region;
    region = nullptr;
    used = kRegionBytes;
    if (left->live.fetch_sub(held, std::memory_order_acq_rel) == held) recycle(left);
  }
  void start() {
    settle();
    if (spare) {
      region = spare;
      spare = nullptr;
    } else {
      void* memory = ::operator new(kRegionBytes, std::align_val_t(kRegionBytes));
      region = new (memory) Region;
    }
    region->live.store(kFilling, std::memory_order_relaxed);
    used = kHeader;
    handedOut = 0;
    givenBack = 0;
  }
};

thread_local Filling t_filling;

}  // namespace

void* NQxXmlPool::Allocate(std::size_t bytes) {
  if (bytes > kMaxPooled) return ::operator new(bytes);
  bytes = bytes == 0 ? kAlign : (bytes + kAlign - 1) & ~(kAlign - 1);
  Filling& filling = t_filling;
  if (filling.used + bytes > kRegionBytes) filling.start();
  void* block = reinterpret_cast<char*>(filling.region) + filling.used;
  filling.used += bytes;
  ++filling.handedOut;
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
  Filling& filling = t_filling;
  if (region == filling.region) {
    // Everything handed out came back and no other thread gave any back: the
    // region is filled again from its start, while it is still in the cache.
    if (++filling.givenBack == filling.handedOut &&
        region->live.load(std::memory_order_acquire) == kFilling) {
      filling.used = kHeader;
      filling.handedOut = 0;
      filling.givenBack = 0;
    }
    return;
  }
  if (region->live.fetch_sub(1, std::memory_order_acq_rel) == 1) filling.recycle(region);
}

#else

void* NQxXmlPool::Allocate(std::size_t bytes) { return ::operator new(bytes); }

void NQxXmlPool::Deallocate(void* pointer, std::size_t) noexcept { ::operator delete(pointer); }

#endif
