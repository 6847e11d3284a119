#include "platform/zox/NQxXmlPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/zox/NQxXmlElement.h"
#include "tests/support/AdvisedForHugePages.h"

namespace {

struct Block {
  unsigned char* at;
  std::size_t bytes;
  unsigned char mark;
};

bool intact(const Block& block) {
  for (std::size_t i = 0; i < block.bytes; ++i)
    if (block.at[i] != block.mark) return false;
  return true;
}

// Blocks of every size class, many regions' worth, some given back by another
// thread while this one goes on taking: no two blocks overlap, and every block
// keeps what was written into it until it is given back.
TEST(NQxXmlPool, BlocksStayApartWhicheverThreadGivesThemBack) {
  const std::size_t sizes[] = {1, 16, 24, 100, 1000, NQxXmlPool::kMaxPooled, NQxXmlPool::kMaxPooled + 1, 40000};
  std::vector<Block> blocks;
  for (int round = 0; round < 200; ++round)
    for (const std::size_t bytes : sizes) {
      auto* at = static_cast<unsigned char*>(NQxXmlPool::Allocate(bytes));
      const auto mark = static_cast<unsigned char>(blocks.size() * 7 + 1);
      std::memset(at, mark, bytes);
      blocks.push_back({at, bytes, mark});
    }
  std::vector<Block> elsewhere, here;
  for (std::size_t i = 0; i < blocks.size(); ++i) (i % 3 == 0 ? elsewhere : here).push_back(blocks[i]);
  std::thread other([&elsewhere] {
    for (const Block& block : elsewhere) NQxXmlPool::Deallocate(block.at, block.bytes);
  });
  std::vector<Block> later;
  for (int i = 0; i < 2000; ++i) {
    auto* at = static_cast<unsigned char*>(NQxXmlPool::Allocate(48));
    std::memset(at, 0xA5, 48);
    later.push_back({at, 48, 0xA5});
  }
  other.join();
  for (const Block& block : here) {
    ASSERT_TRUE(intact(block)) << block.bytes << " bytes";
    NQxXmlPool::Deallocate(block.at, block.bytes);
  }
  for (const Block& block : later) {
    ASSERT_TRUE(intact(block));
    NQxXmlPool::Deallocate(block.at, block.bytes);
  }
}

// A tree made on one thread and dropped on another, over and over, with trees
// built meanwhile on the first.
TEST(NQxXmlPool, TreesMayBeDroppedOnAnotherThread) {
  for (int round = 0; round < 20; ++round) {
    auto tree = std::make_unique<NQxXmlElement>(L"r");
    for (int i = 0; i < 2000; ++i) {
      NQxXmlElement child(L"child");
      child[L"n"] = i;
      tree->push_back(child);
    }
    std::thread dropper([owned = std::move(tree)]() mutable { owned.reset(); });
    NQxXmlElement kept(L"k");
    for (int i = 0; i < 500; ++i) kept.push_back(NQxXmlElement(L"x"));
    dropper.join();
    ASSERT_EQ(kept.size(), 500u);
    EXPECT_EQ(kept.begin()->name(), L"x");
  }
}

#if defined(__SANITIZE_ADDRESS__)
#define POOL_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POOL_TEST_UNDER_ASAN 1
#endif
#endif

#if defined(__linux__) && !defined(POOL_TEST_UNDER_ASAN)
// Pooled blocks lie in memory advised for huge pages, so that a large model's
// objects take few address-translation entries; larger blocks come from the
// general heap as before.
TEST(NQxXmlPool, PooledBlocksLieInHugePageSpans) {
  if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage"))
    GTEST_SKIP() << "the kernel has no transparent huge pages";
  const struct {
    std::size_t bytes;
    bool advised;
  } cases[] = {{16, true}, {NQxXmlPool::kMaxPooled, true}, {NQxXmlPool::kMaxPooled + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "bytes " << c.bytes);
    void* block = NQxXmlPool::Allocate(c.bytes);
    EXPECT_EQ(AdvisedForHugePages(block), c.advised);
    NQxXmlPool::Deallocate(block, c.bytes);
  }
}
#endif

}  // namespace
