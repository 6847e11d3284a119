#pragma once
// A storage segment: owns the stored objects created in it and deletes them,
// newest first, when it is destroyed. Objects that belong to a stored object
// (attributes, styles) are created in that object's segment:
//  1. NHeSegment* segment = owner->GetSegment();
//  2. auto* style = segment->Create<SomeStyle>(arguments...);
//  3. segment->Delete(style) when it is no longer wanted; references to it
//     then report no target.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/nhe/NHeIDed.h"

class NHeDb;

class NHeSegment {
 public:
  explicit NHeSegment(NHeDb* db = nullptr) : m_db(db) {}
  ~NHeSegment();
  NHeSegment(const NHeSegment&) = delete;
  NHeSegment& operator=(const NHeSegment&) = delete;

  template <class T, class... Args>
  T* Create(Args&&... args) {
    static_assert(std::is_base_of_v<NHeIDed, T>, "stored objects derive from NHeIDed");
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = object.get();
    static_cast<NHeIDed*>(raw)->m_lifeline->type = &typeid(T);
    Adopt(std::move(object));
    return raw;
  }
  // Takes ownership of an object made elsewhere.
  NHeIDed* Adopt(std::unique_ptr<NHeIDed> object);
  // Deletes an object of this segment; false when it is not one.
  bool Delete(NHeIDed* object);
  bool Owns(const NHeIDed* object) const;
  std::size_t GetObjectCount() const { return m_objects.size(); }
  NHeDb* GetDb() const { return m_db; }

 private:
  NHeDb* m_db;
  std::map<std::uint64_t, std::unique_ptr<NHeIDed>> m_objects;  // by serial
};
