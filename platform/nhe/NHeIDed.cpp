#include "platform/nhe/NHeIDed.h"

#include <atomic>

#include "platform/zox/NQxXmlPool.h"

#if defined(__SANITIZE_ADDRESS__)
#define NHE_LIFELINE_AHEAD_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NHE_LIFELINE_AHEAD_OFF 1
#endif
#endif

namespace {
// Never reset: a serial identifies one object for the life of the process.
std::atomic<std::uint64_t> g_nextSerial{1};

// An object made with new has its lifeline's block taken from the pool just
// ahead of it, so that a reference's check and the object it leads to lie in
// neighbouring memory. The block waits here until the object's constructor
// makes the lifeline; an object made any other way draws one when it needs it.
constexpr std::size_t kLifelineBlock = 48;
#ifndef NHE_LIFELINE_AHEAD_OFF
thread_local void* t_lifelineAhead = nullptr;
#endif

template <class T>
struct LifelineAllocator {
  using value_type = T;

  LifelineAllocator() = default;
  template <class U>
  LifelineAllocator(const LifelineAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
#ifndef NHE_LIFELINE_AHEAD_OFF
    if (n == 1 && sizeof(T) <= kLifelineBlock && t_lifelineAhead) {
      void* block = t_lifelineAhead;
      t_lifelineAhead = nullptr;
      return static_cast<T*>(block);
    }
#endif
    return static_cast<T*>(NQxXmlPool::Allocate(n == 1 && sizeof(T) <= kLifelineBlock ? kLifelineBlock : n * sizeof(T)));
  }
  void deallocate(T* pointer, std::size_t n) noexcept {
    NQxXmlPool::Deallocate(pointer, n == 1 && sizeof(T) <= kLifelineBlock ? kLifelineBlock : n * sizeof(T));
  }
  template <class U>
  bool operator==(const LifelineAllocator<U>&) const noexcept {
    return true;
  }
};
}  // namespace

NHeIDed::NHeIDed()
    : m_lifeline(std::allocate_shared<Lifeline>(LifelineAllocator<Lifeline>(),
                                                Lifeline{this, g_nextSerial.fetch_add(1), nullptr})) {}

void* NHeIDed::operator new(std::size_t bytes) {
#ifndef NHE_LIFELINE_AHEAD_OFF
  if (!t_lifelineAhead) t_lifelineAhead = NQxXmlPool::Allocate(kLifelineBlock);
#endif
  return NQxXmlPool::Allocate(bytes);
}

void NHeIDed::operator delete(void* memory, std::size_t bytes) noexcept { NQxXmlPool::Deallocate(memory, bytes); }

NHeIDed::~NHeIDed() { CutLifeline(); }
