#include "platform/mfc/CException.h"

#include <mutex>
#include <new>
#include <set>

namespace {

// Exceptions made on the heap, by address, until they are deleted.
struct HeapExceptions {
  std::mutex lock;
  std::set<const void*> live;
};

HeapExceptions& heap() {
  static auto* h = new HeapExceptions();  // outlives every exception at exit
  return *h;
}

}  // namespace

void* CException::operator new(std::size_t size) {
  void* memory = ::operator new(size);
  std::lock_guard<std::mutex> guard(heap().lock);
  heap().live.insert(memory);
  return memory;
}

void CException::operator delete(void* memory) {
  {
    std::lock_guard<std::mutex> guard(heap().lock);
    heap().live.erase(memory);
  }
  ::operator delete(memory);
}

void CException::Delete() {
  bool onHeap = false;
  {
    std::lock_guard<std::mutex> guard(heap().lock);
    onHeap = heap().live.count(this) != 0;
  }
  if (onHeap) delete this;
}
