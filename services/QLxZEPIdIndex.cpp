/*
 * Numbers id texts through a hash table with linear probing. Find and InsertKey hash the text and
 * let SlotOf walk from the hash's low bits to the matching slot or the first empty one. Ids are
 * never removed, so an empty slot ends a search, and Grow can rebuild the table from the stored
 * texts alone.
 */
#include "services/QLxZEPIdIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

// A power of two, and slotsFor only doubles it, so size - 1 serves as the bit mask for wrapping.
constexpr std::size_t kMinSlots = 16;
// Slots keep number + 1 in 32 bits with 0 meaning empty, so numbering must stop before that sum
// wraps.
constexpr std::size_t kMaxNumbers = std::numeric_limits<std::uint32_t>::max() - 1;

// At most three quarters full: probe runs stay short (a probe compares inline
// texts in the slots it passes), and the table stays small enough to be cached.
bool fits(std::size_t count, std::size_t slots) { return count * 4 <= slots * 3; }

// 12 ids fit 16 slots (48 <= 48); 13 do not (52 > 48) and get 32.
std::size_t slotsFor(std::size_t count) {
  std::size_t slots = kMinSlots;
  while (!fits(count, slots)) slots *= 2;
  return slots;
}

// The low bits choose the starting slot, so the high half can still tell apart long ids that start
// at the same place.
std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

std::uint64_t QLxZEPIdIndex::HashOf(std::string_view id) {
  return static_cast<std::uint64_t>(std::hash<std::string_view>{}(id));
}

QLxZEPIdIndex::Slot QLxZEPIdIndex::SlotFor(std::string_view id, std::uint64_t hash, std::size_t number) {
  // The zeroed text matters: Holds compares all its bytes, including those after a short id or a
  // tag.
  Slot slot{static_cast<std::uint32_t>(number + 1), kLongId, {}};
  if (id.size() <= kInlineSize) {
    slot.size = static_cast<std::uint8_t>(id.size());
    if (!id.empty()) std::memcpy(slot.text, id.data(), id.size());
  } else {
    const std::uint32_t tag = tagOf(hash);
    std::memcpy(slot.text, &tag, sizeof tag);
  }
  return slot;
}

bool QLxZEPIdIndex::Holds(const Slot& slot, const Slot& probe, std::string_view id) const {
  // The size byte and the text (or tag) bytes at once: a fixed-size compare.
  constexpr std::size_t kKeyOffset = offsetof(Slot, size);
  constexpr std::size_t kKeySize = sizeof(Slot) - kKeyOffset;
  if (std::memcmp(reinterpret_cast<const char*>(&slot) + kKeyOffset, reinterpret_cast<const char*>(&probe) + kKeyOffset,
                  kKeySize) != 0)
    return false;
  // Equal bytes settle a short id; long ids may share a tag, so their full texts decide.
  return probe.size != kLongId || Id(slot.number - 1) == id;
}

// Needs a table with at least one empty slot, or the walk would not end; Find tests for no table
// and InsertKey grows first. With 16 slots, a search starting at slot 15 goes on at 0.
std::size_t QLxZEPIdIndex::SlotOf(std::string_view id, std::uint64_t hash) const {
  const std::size_t mask = m_slots.size() - 1;
  const Slot probe = SlotFor(id, hash, 0);
  for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
    const Slot& entry = m_slots[slot];
    if (entry.number == 0 || Holds(entry, probe, id)) return slot;
  }
}

std::size_t QLxZEPIdIndex::Find(const ZEP::UTF8String& id) const {
  if (m_slots.empty()) return npos;
  const std::string_view text = id.view();
  const Slot& entry = m_slots[SlotOf(text, HashOf(text))];
  return entry.number == 0 ? npos : entry.number - 1;
}

std::size_t QLxZEPIdIndex::Find(const ZEP::UTF8String& id, std::size_t hint) const {
  // A wrong or out-of-range hint, npos included, costs only the ordinary lookup.
  if (hint < Size() && Id(hint) == id.view()) return hint;
  return Find(id);
}

void QLxZEPIdIndex::Prefetch(const ZEP::UTF8String& id) const {
  if (m_slots.empty()) return;
  __builtin_prefetch(&m_slots[static_cast<std::size_t>(HashOf(id.view())) & (m_slots.size() - 1)]);
}

std::pair<std::size_t, bool> QLxZEPIdIndex::InsertKey(std::string_view text) {
  // Growing comes before SlotOf because a rebuild moves the slots. A new index has no slots, so
  // its first insert makes 16.
  if (!fits(Size() + 1, m_slots.size())) Grow(slotsFor(Size() + 1));
  const std::uint64_t hash = HashOf(text);
  const std::size_t slot = SlotOf(text, hash);
  if (m_slots[slot].number != 0) return {m_slots[slot].number - 1, false};
  if (Size() >= kMaxNumbers) throw std::length_error("too many ids for one index");
  m_slots[slot] = SlotFor(text, hash, Size());
  m_texts.append(text);
  m_ends.push_back(m_texts.size());
  return {Size() - 1, true};
}

void QLxZEPIdIndex::Reserve(std::size_t count) {
  // Geometric, so that many small reservations do not copy the list each time.
  if (count > m_ends.capacity()) m_ends.reserve(std::max(count, 2 * m_ends.capacity()));
  if (!fits(count, m_slots.size())) Grow(slotsFor(count));
}

void QLxZEPIdIndex::Grow(std::size_t slotCount) {
  m_slots.assign(slotCount, Slot{});
  const std::size_t mask = slotCount - 1;
  // Hashes are taken a few ids ahead so that each slot is being fetched while
  // the ones before it are filled.
  constexpr std::size_t kAhead = 8;
  std::vector<std::uint64_t> hashes(std::min(Size(), kAhead));
  for (std::size_t number = 0; number < hashes.size(); ++number) hashes[number] = HashOf(Id(number));
  for (std::size_t number = 0; number < Size(); ++number) {
    // The hashes form a ring of 8: entry 3 serves number 3, then is refilled with the hash of
    // number 11.
    const std::uint64_t hash = hashes[number % kAhead];
    if (number + kAhead < Size()) {
      const std::uint64_t ahead = HashOf(Id(number + kAhead));
      hashes[number % kAhead] = ahead;
      __builtin_prefetch(&m_slots[static_cast<std::size_t>(ahead) & mask], 1);
    }
    const std::string_view text = Id(number);
    // The stored ids are distinct, so the first empty slot is taken without comparing texts.
    std::size_t slot = static_cast<std::size_t>(hash) & mask;
    while (m_slots[slot].number != 0) slot = (slot + 1) & mask;
    m_slots[slot] = SlotFor(text, hash, number);
  }
}
