/*
 * Gives entities process-wide tags, pooled memory and copies with attributes of their own.
 */
#include "platform/kernel/ENTITY.h"

#include <atomic>

#include "platform/zox/NQxXmlPool.h"

namespace {

int nextTag() {
  // Pre-increment makes the first tag 1.
  static std::atomic<int> counter{0};
  return ++counter;
}

}  // namespace

ENTITY::ENTITY() : m_tag(nextTag()) {}

void* ENTITY::operator new(std::size_t bytes) { return NQxXmlPool::Allocate(bytes); }

// The pool wants the size back, hence the sized form.
void ENTITY::operator delete(void* memory, std::size_t bytes) noexcept { NQxXmlPool::Deallocate(memory, bytes); }

// A copy takes a fresh tag, not the source's.
ENTITY::ENTITY(const ENTITY& other) : m_tag(nextTag()) {
  m_attributes.reserve(other.m_attributes.size());
  for (const auto& attribute : other.m_attributes) m_attributes.push_back(attribute->Clone());
}

ENTITY::~ENTITY() = default;
