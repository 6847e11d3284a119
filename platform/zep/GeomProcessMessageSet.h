#pragma once
// The kernel's conversion messages of one object, in the order the kernel
// reported them. A value type.
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "platform/zep/GeomProcessMessage.h"

namespace ZEP {

class GeomProcessMessageSet {
 public:
  GeomProcessMessageSet() = default;
  GeomProcessMessageSet(std::initializer_list<GeomProcessMessage> messages) : m_messages(messages) {}

  void Add(const GeomProcessMessage& message) { m_messages.push_back(message); }
  std::size_t Size() const { return m_messages.size(); }
  // The message at `index`; an index at or past Size() throws std::out_of_range.
  const GeomProcessMessage& At(std::size_t index) const { return m_messages.at(index); }

  friend bool operator==(const GeomProcessMessageSet&, const GeomProcessMessageSet&) = default;

 private:
  std::vector<GeomProcessMessage> m_messages;
};

}  // namespace ZEP
