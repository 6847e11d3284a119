#pragma once
// Maps from a 64-bit key (a creation serial or a node id) and a small salt (a
// tag type; 0 when unused) to a value, for the stand-ins' large lookup tables.
//  - NHeFlatMap: open addressing over one array of slots, keys spread by a
//    mixed hash.
//  - NHePagedMap: keys handed out one after another (serials, ids) share a page
//    of 64 values in key order, pages found through an NHeFlatMap, so a walk
//    over objects in creation order reads its values nearly in order.
// Both: Find(key, salt) gives the value, or null; Insert(key, salt) the value,
// made (value-initialised) when absent. An NHeFlatMap's pointers stay valid
// until the next Insert, an NHePagedMap's until Clear. Clear() empties the map;
// nothing is removed one by one. Plain values, not safe for concurrent writers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class Value>
class NHeFlatMap {
 public:
  const Value* Find(std::uint64_t key, int salt = 0) const {
    if (m_slots.empty()) return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t index = Home(key, salt) & mask;; index = (index + 1) & mask) {
      const Slot& slot = m_slots[index];
      if (!slot.used) return nullptr;
      if (slot.key == key && slot.salt == salt) return &slot.value;
    }
  }
  Value* Find(std::uint64_t key, int salt = 0) {
    return const_cast<Value*>(std::as_const(*this).Find(key, salt));
  }

  Value& Insert(std::uint64_t key, int salt = 0) {
    if (Value* found = Find(key, salt)) return *found;
    if ((m_size + 1) * 2 > m_slots.size()) Grow();
    ++m_size;
    return Place(Slot{true, salt, key, Value()}).value;
  }

  void Clear() {
    m_slots.clear();
    m_size = 0;
  }
  std::size_t Size() const { return m_size; }

 private:
  struct Slot {
    bool used = false;
    int salt = 0;
    std::uint64_t key = 0;
    Value value{};
  };

  static std::size_t Home(std::uint64_t key, int salt) {
    std::uint64_t x = key ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(salt)) << 40);
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return static_cast<std::size_t>(x ^ (x >> 31));
  }

  Slot& Place(Slot&& slot) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t index = Home(slot.key, slot.salt) & mask;
    while (m_slots[index].used) index = (index + 1) & mask;
    m_slots[index] = std::move(slot);
    return m_slots[index];
  }

  void Grow() {
    std::vector<Slot> old(m_slots.empty() ? 32 : m_slots.size() * 2);
    old.swap(m_slots);
    for (Slot& slot : old)
      if (slot.used) Place(std::move(slot));
  }

  std::vector<Slot> m_slots;
  std::size_t m_size = 0;
};

template <class Value>
class NHePagedMap {
 public:
  const Value* Find(std::uint64_t key, int salt = 0) const {
    const std::unique_ptr<Page>* page = m_pages.Find(key / kPage, salt);
    if (!page) return nullptr;
    const std::size_t at = key % kPage;
    return (*page)->present[at] ? &(*page)->values[at] : nullptr;
  }
  Value* Find(std::uint64_t key, int salt = 0) {
    return const_cast<Value*>(std::as_const(*this).Find(key, salt));
  }

  Value& Insert(std::uint64_t key, int salt = 0) {
    std::unique_ptr<Page>& page = m_pages.Insert(key / kPage, salt);
    if (!page) page = std::make_unique<Page>();
    const std::size_t at = key % kPage;
    if (!page->present[at]) {
      page->present[at] = true;
      ++m_size;
    }
    return page->values[at];
  }

  void Clear() {
    m_pages.Clear();
    m_size = 0;
  }
  std::size_t Size() const { return m_size; }

 private:
  static constexpr std::uint64_t kPage = 64;
  struct Page {
    bool present[kPage] = {};
    Value values[kPage]{};
  };

  NHeFlatMap<std::unique_ptr<Page>> m_pages;
  std::size_t m_size = 0;
};
