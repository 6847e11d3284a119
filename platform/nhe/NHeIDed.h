#pragma once
// Base of every object the host's object store holds: documents, features,
// styles, attributes. Each object carries a creation serial, unique in the
// process and never reused, so that references order the same way in every run.
//
// An object usually lives in a storage segment that owns it (NHeSegment::Create);
// a document lives beside its own database and names that database's main
// segment as its segment without being owned by it.
// References (NHeRef) share the object's lifeline: when the object is destroyed
// the lifeline is cut and every reference to it reports no target.
//
// Objects and lifelines are drawn in creation order from the per-thread
// regions of the small-block pool (NQxXmlPool), so that a host's objects made
// one after another lie one after another in memory, as a walk over them
// reads them; an object's lifetime is the same as on the general heap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <typeinfo>

class NHeSegment;
template <class T>
class NHeRef;

class NHeIDed {
 public:
  virtual ~NHeIDed();
  NHeIDed(const NHeIDed&) = delete;
  NHeIDed& operator=(const NHeIDed&) = delete;

  static void* operator new(std::size_t bytes);
  static void operator delete(void* memory, std::size_t bytes) noexcept;
  static void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return ::operator new(bytes, alignment);
  }
  static void operator delete(void* memory, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(memory, alignment);
  }

  NHeSegment* GetSegment() const { return m_segment; }
  std::uint64_t GetSerial() const { return m_lifeline->serial; }

 protected:
  NHeIDed();
  // For an object that is not owned by the segment it names (a document).
  void SetSegment(NHeSegment* segment) { m_segment = segment; }

 private:
  friend class NHeSegment;
  template <class T>
  friend class NHeRef;

  // Shared with every reference; `object` is cleared when the object dies.
  // `type` is the object's exact class when its maker knew it (a segment's
  // Create), so that a typed reference can check it without reading the object.
  struct Lifeline {
    NHeIDed* object;
    std::uint64_t serial;
    const std::type_info* type = nullptr;
  };
  void CutLifeline() { m_lifeline->object = nullptr; }

  std::shared_ptr<Lifeline> m_lifeline;
  NHeSegment* m_segment = nullptr;
};
