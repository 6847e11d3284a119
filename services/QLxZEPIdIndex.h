#pragma once
// A set of framework ids that numbers them densely in the order they are first
// added (0, 1, 2, ...), so that what belongs to an id can live in plain vectors
// indexed by that number. The id texts are packed one after another in one
// buffer, and the lookup table is a flat open-addressing table whose slots
// hold a short id's text itself (a longer one's hash), so a lookup mostly
// touches one short run of slots instead of chasing list nodes. Numbers stay valid while the
// index lives; a copy is a plain value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

class QLxZEPIdIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // The number of the id; npos when it was never added.
  std::size_t Find(const ZEP::UTF8String& id) const;
  // The same, trying the number `hint` first: a caller that meets ids in the
  // order they were added passes the number after the last one found.
  std::size_t Find(const ZEP::UTF8String& id, std::size_t hint) const;
  // The number of the id, added now when it is new (second: whether it was).
  std::pair<std::size_t, bool> Insert(const ZEP::UTF8String& id) { return InsertKey(id.view()); }
  // The same for a UTF-16 text (a path), keyed by the bytes of its code units;
  // Id then gives those bytes.
  std::pair<std::size_t, bool> Insert(const ZEP::UTF16String& text) {
    const std::u16string_view units = text.view();
    return InsertKey(std::string_view(reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)));
  }
  // Asks the processor to fetch the slot where the id's lookup starts, so that
  // a caller about to look up many ids can start on the next ones early.
  void Prefetch(const ZEP::UTF8String& id) const;
  // Room for `count` ids in all without growing the table.
  void Reserve(std::size_t count);

  std::size_t Size() const { return m_ends.size(); }
  // The text of a number below Size(); valid until the next Insert.
  std::string_view Id(std::size_t number) const {
    const std::size_t begin = number == 0 ? 0 : m_ends[number - 1];
    return std::string_view(m_texts).substr(begin, m_ends[number] - begin);
  }

 private:
  static constexpr std::size_t kInlineSize = 11;
  static constexpr std::uint8_t kLongId = 0xFF;
  struct Slot {
    std::uint32_t number;  // 0: empty; otherwise the id's number + 1
    std::uint8_t size;     // the id's size when it is held here; kLongId otherwise
    char text[kInlineSize];  // the id's text, or the high half of a long id's hash; zeros after
  };
  static_assert(sizeof(Slot) == 16);

  std::pair<std::size_t, bool> InsertKey(std::string_view key);
  static std::uint64_t HashOf(std::string_view id);
  static Slot SlotFor(std::string_view id, std::uint64_t hash, std::size_t number);
  // Whether the slot holds the id whose slot form (SlotFor) is `probe`.
  bool Holds(const Slot& slot, const Slot& probe, std::string_view id) const;
  // The slot that holds the id, or the empty slot where it belongs.
  std::size_t SlotOf(std::string_view id, std::uint64_t hash) const;
  void Grow(std::size_t slotCount);

  std::string m_texts;              // every id's text, in number order
  std::vector<std::size_t> m_ends;  // where each number's text ends in m_texts
  std::vector<Slot> m_slots;
};
