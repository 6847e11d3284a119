/*
 * Hands out memory blocks whose handle is the address of a bookkeeping Block, and keeps the live
 * ones in a set. Calls that take a handle look it up under one mutex before touching the block, so
 * a freed or foreign handle is refused without being dereferenced.
 */
#include "platform/com/GlobalMemory.h"

#include <mutex>
#include <set>
#include <vector>

namespace {

struct Block {
  std::vector<BYTE> bytes;
  UINT locks = 0;
};

struct Blocks {
  std::mutex lock;
  std::set<Block*> live;
};

Blocks& blocks() {
  static Blocks b;
  return b;
}

// The block behind a handle, or null; the caller holds the lock.
Block* find(HGLOBAL memory) {
  auto* block = static_cast<Block*>(memory);
  return blocks().live.count(block) ? block : nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  auto* block = new Block;
  block->bytes.resize(bytes);
  std::lock_guard guard(blocks().lock);
  blocks().live.insert(block);
  return block;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  std::lock_guard guard(blocks().lock);
  Block* block = find(memory);
  if (!block) return memory;
  blocks().live.erase(block);
  delete block;
  return nullptr;
}

LPVOID GlobalLock(HGLOBAL memory) {
  std::lock_guard guard(blocks().lock);
  Block* block = find(memory);
  if (!block) return nullptr;
  ++block->locks;
  // A block of 0 bytes still gives an address, though nothing may be read there.
  if (block->bytes.empty()) block->bytes.reserve(1);
  return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
  std::lock_guard guard(blocks().lock);
  Block* block = find(memory);
  if (!block || block->locks == 0) return FALSE;
  // A count of 2 drops to 1 and gives TRUE; 1 drops to 0 and gives FALSE.
  return --block->locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory) {
  std::lock_guard guard(blocks().lock);
  Block* block = find(memory);
  return block ? block->bytes.size() : 0;
}

bool comdetail::GlobalResize(HGLOBAL memory, SIZE_T bytes) {
  std::lock_guard guard(blocks().lock);
  Block* block = find(memory);
  if (!block) return false;
  // Growing past the capacity would move the bytes and leave locked pointers dangling. Growth
  // within it stays put, so a locked block shrunk from 100 bytes to 10 can return to 100.
  if (block->locks > 0 && bytes > block->bytes.capacity()) return false;
  block->bytes.resize(bytes);
  return true;
}
