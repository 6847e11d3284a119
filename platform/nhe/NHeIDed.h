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
#include <cstdint>
#include <memory>

class NHeSegment;
template <class T>
class NHeRef;

class NHeIDed {
 public:
  virtual ~NHeIDed();
  NHeIDed(const NHeIDed&) = delete;
  NHeIDed& operator=(const NHeIDed&) = delete;

  NHeSegment* GetSegment() const { return m_segment; }
  std::uint64_t GetSerial() const { return m_lifeline->serial; }

 protected:
  NHeIDed();
  // For an object that is not owned by the segment it names (a document).
  void SetSegment(NHeSegment* segment) { m_segment = segment; }
  // For objects made in bulk: the lifeline is allocated with `allocator`.
  template <class Allocator>
  explicit NHeIDed(const Allocator& allocator)
      : m_lifeline(std::allocate_shared<Lifeline>(allocator, Lifeline{this, NextSerial()})) {}

 private:
  friend class NHeSegment;
  template <class T>
  friend class NHeRef;

  // Shared with every reference; `object` is cleared when the object dies.
  struct Lifeline {
    NHeIDed* object;
    std::uint64_t serial;
  };
  void CutLifeline() { m_lifeline->object = nullptr; }
  static std::uint64_t NextSerial();

  std::shared_ptr<Lifeline> m_lifeline;
  NHeSegment* m_segment = nullptr;
};
