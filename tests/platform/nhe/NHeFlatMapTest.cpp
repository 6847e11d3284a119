/*
 * Puts two map templates through the same round of insert, find, count and clear, with a number
 * and a salt together as the key. The key list drives both filling and checking, and each stored
 * string spells out its own key, so a mixed-up slot shows in the text. A separate test holds a
 * pointer into the paged map while it grows.
 */
#include "platform/nhe/NHeFlatMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Key {
  std::uint64_t key;
  int salt;
};

// Keys in runs, far apart, at page edges, and one key under several salts.
std::vector<Key> mixedKeys() {
  std::vector<Key> keys;
  for (std::uint64_t k = 1; k <= 5000; ++k) keys.push_back({k, 0});
  for (std::uint64_t k : {63ull, 64ull, 65ull, 127ull, 128ull})
    for (int salt : {1, 7, -3}) keys.push_back({k, salt});
  for (std::uint64_t k = 1; k <= 40; ++k) keys.push_back({k << 40, 2});
  keys.push_back({0, 0});
  keys.push_back({~std::uint64_t{0}, 0});
  return keys;
}

template <class Map>
void checkMap() {
  Map map;
  EXPECT_EQ(map.Find(1), nullptr);
  const std::vector<Key> keys = mixedKeys();
  for (const Key& k : keys) map.Insert(k.key, k.salt) = std::to_string(k.key) + "/" + std::to_string(k.salt);
  // Inserting again finds the value already there.
  EXPECT_EQ(map.Insert(5, 0), "5/0");
  // Holds only while the list has no repeated pair: 63 appears four times, but under the salts 0,
  // 1, 7 and -3.
  EXPECT_EQ(map.Size(), keys.size());
  for (const Key& k : keys) {
    SCOPED_TRACE(std::to_string(k.key) + "/" + std::to_string(k.salt));
    const std::string* found = map.Find(k.key, k.salt);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, std::to_string(k.key) + "/" + std::to_string(k.salt));
  }
  // Near misses: 5001 is one past the run, 64 is stored but not under salt 2, and 41 << 40 follows
  // the last shifted key.
  const Key absent[] = {{5001, 0}, {66, 1}, {64, 2}, {1, 2}, {41ull << 40, 2}, {(1ull << 40) + 1, 2}};
  for (const Key& k : absent) {
    SCOPED_TRACE(std::to_string(k.key) + "/" + std::to_string(k.salt));
    EXPECT_EQ(map.Find(k.key, k.salt), nullptr);
  }
  map.Clear();
  EXPECT_EQ(map.Size(), 0u);
  EXPECT_EQ(map.Find(1), nullptr);
  map.Insert(1) = "again";
  EXPECT_EQ(*map.Find(1), "again");
}

TEST(NHeFlatMaps, EveryKeyAndSaltFoundAfterGrowthAbsentOnesNot) {
  {
    SCOPED_TRACE("flat");
    checkMap<NHeFlatMap<std::string>>();
  }
  {
    SCOPED_TRACE("paged");
    checkMap<NHePagedMap<std::string>>();
  }
}

TEST(NHeFlatMaps, PagedValuesStayPutWhileTheMapGrows) {
  NHePagedMap<std::string> map;
  std::string* first = &map.Insert(3);
  *first = "three";
  for (std::uint64_t k = 100; k < 20000; ++k) map.Insert(k);
  // Compares addresses, so a value that was moved and kept its text would still fail.
  EXPECT_EQ(map.Find(3), first);
  EXPECT_EQ(*first, "three");
}

}  // namespace
