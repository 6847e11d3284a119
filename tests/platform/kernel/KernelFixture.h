#pragma once
// The fixture of the kernel stand-in's tests: every stand-in reset, and the
// counts of a body's walk.
#include <gtest/gtest.h>

#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/standin/Controls.h"
#include "platform/standin/KernelControls.h"

class KernelTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

struct WalkCounts {
  std::size_t faces, edges, vertices;
  bool operator==(const WalkCounts&) const = default;
};

inline WalkCounts CountsOf(const PYxBODY& body) {
  return {pyx::get_all_faces(body).size(), pyx::get_all_edges(body).size(), pyx::get_all_vertices(body).size()};
}

// Handles print as their entity's kind and tag.
template <class T>
void PrintTo(const PYxHandle<T>& handle, std::ostream* out) {
  if (handle)
    *out << static_cast<const ENTITY*>(handle.get())->kind() << " " << PYxEntityTag(PYxENTITY(handle));
  else
    *out << "no entity";
}

inline void PrintTo(const WalkCounts& counts, std::ostream* out) {
  *out << counts.faces << " faces, " << counts.edges << " edges, " << counts.vertices << " vertices";
}
