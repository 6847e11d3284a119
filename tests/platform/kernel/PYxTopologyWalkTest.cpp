#include <functional>
#include <map>
#include <set>

#include "platform/kernel/PYxCheckEntity.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using TopologyWalk = KernelTest;

struct Shape {
  const char* name;
  std::function<PYxBODY()> build;
  WalkCounts counts;
  // Coedges on each edge: 2 for a closed solid, 1 on a sheet's border, 0 in a wire.
  std::size_t usesPerEdge;
};

const Shape kShapes[] = {
    {"block", [] { return standin::NewBlock({0, 0, 0}, {1, 2, 3}); }, {6, 12, 8}, 2},
    {"cylinder", [] { return standin::NewCylinder({0, 0, 0}, 2, 5); }, {3, 2, 2}, 2},
    {"torus face", [] { return standin::NewTorusFace(10, 2, 0, 1, 0, 1, true); }, {1, 4, 4}, 1},
    {"wire", [] { return standin::NewWire({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}); }, {0, 2, 3}, 0},
};

// A strip of squares shares the edge between neighbours.
TEST_F(TopologyWalk, StripsShareTheEdgesBetweenNeighbours) {
  for (int faces : {1, 3, 20000}) {
    SCOPED_TRACE(faces);
    PYxBODY strip = standin::NewStrip(faces);
    auto n = static_cast<std::size_t>(faces);
    EXPECT_EQ(CountsOf(strip), (WalkCounts{n, 3 * n + 1, 2 * n + 2}));
    std::size_t partnered = 0;
    for (FACE* face : pyx::get_all_faces(strip))
      for (COEDGE* coedge : face->loops[0]->Coedges())
        if (coedge->partner) {
          ++partnered;
          EXPECT_EQ(coedge->partner->partner, coedge);
          EXPECT_EQ(coedge->partner->edge, coedge->edge);
        }
    EXPECT_EQ(partnered, 2 * (n - 1));
    EXPECT_TRUE(pyx::is_healthy(strip));
  }
}

// Each edge is walked once though two faces meet it, each vertex once though
// three edges do; the coedge counts show what is shared.
TEST_F(TopologyWalk, SharedEdgesAndVerticesComeOnce) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    PYxBODY body = shape.build();
    EXPECT_EQ(CountsOf(body), shape.counts);
    std::map<const EDGE*, std::size_t> uses;
    for (EDGE* edge : pyx::get_all_edges(body)) uses[edge];
    for (FACE* face : pyx::get_all_faces(body))
      for (LOOP* loop : face->loops)
        for (COEDGE* coedge : loop->Coedges()) {
          ++uses[coedge->edge];
          EXPECT_EQ(coedge->EndVertex(), coedge->next->StartVertex());
          if (shape.usesPerEdge == 2) {
            ASSERT_NE(coedge->partner, nullptr);
            EXPECT_EQ(coedge->partner->partner, coedge);
            EXPECT_EQ(coedge->partner->edge, coedge->edge);
            EXPECT_NE(coedge->partner->reversed, coedge->reversed);
          }
        }
    EXPECT_EQ(uses.size(), shape.counts.edges);
    for (const auto& [edge, count] : uses) EXPECT_EQ(count, shape.usesPerEdge);
    std::set<const VERTEX*> distinct;
    for (VERTEX* vertex : pyx::get_all_vertices(body)) distinct.insert(vertex);
    EXPECT_EQ(distinct.size(), shape.counts.vertices);
  }
}

// The order comes from the topology: the first face's loop gives the first
// edges, in ring order; reordering the shell's faces reorders the walk.
TEST_F(TopologyWalk, OrderFollowsTheTopology) {
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  std::vector<FACE*> faces = pyx::get_all_faces(body);
  std::vector<EDGE*> edges = pyx::get_all_edges(body);
  std::vector<COEDGE*> ring = faces[0]->loops[0]->Coedges();
  for (std::size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(edges[i], ring[i]->edge);
  EXPECT_EQ(pyx::get_all_vertices(body)[0], edges[0]->startVertex);

  SHELL* shell = body->lumps[0]->shells[0];
  std::swap(shell->faces[0], shell->faces[1]);
  EXPECT_EQ(pyx::get_all_faces(body)[0], faces[1]);
  EXPECT_EQ(pyx::get_all_edges(body)[0], faces[1]->loops[0]->first->edge);
  EXPECT_EQ(pyx::get_all_edges(PYxFACE(faces[1])).size(), 4u);
}

TEST_F(TopologyWalk, EveryEntityKnowsItsBodyAndTagsAreNewAndRising) {
  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  PYxBODY wire = standin::NewWire({{0, 0, 0}, {1, 0, 0}});
  std::set<int> tags{PYxEntityTag(block), PYxEntityTag(wire)};
  for (const auto& part : block->Parts()) {
    EXPECT_EQ(pyx::get_owner_entity(PYxENTITY(part.get())), block);
    tags.insert(part->tag());
  }
  EXPECT_EQ(tags.size(), block->Parts().size() + 2);
  EXPECT_GT(PYxEntityTag(wire), PYxEntityTag(block));
  EXPECT_EQ(pyx::get_owner_entity(PYxENTITY(pyx::get_all_edges(wire)[0])), wire);
  FACE* face = pyx::get_all_faces(block)[0];
  EXPECT_EQ(face->loops[0]->owner(), face);
  EXPECT_EQ(face->loops[0]->first->owner(), face->loops[0]);
  EXPECT_TRUE(pyx::get_all_faces(PYxBODY()).empty());
  EXPECT_FALSE(pyx::get_owner_entity(PYxENTITY()));
}

}  // namespace

namespace {

// A ring ends where it comes back to a coedge met before, short or long, so
// a damaged ring that loops into its middle still ends.
TEST_F(TopologyWalk, RingsEndAtACoedgeMetAgain) {
  struct Case {
    const char* name;
    int length;
    int backTo;  // the coedge the last one links to; -1 for none
    std::size_t walked;
  };
  const Case cases[] = {
      {"a short closed ring", 4, 0, 4},   {"a short ring into its middle", 5, 2, 5},
      {"a long closed ring", 100, 0, 100}, {"a long ring into its middle", 100, 60, 100},
      {"an open ring", 40, -1, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYxBODY body = PYxGetKernelScratchPartition()->NewBody();
    LOOP* loop = body->Make<LOOP>();
    std::vector<COEDGE*> coedges;
    for (int i = 0; i < c.length; ++i) coedges.push_back(body->Make<COEDGE>(loop));
    for (int i = 0; i + 1 < c.length; ++i) coedges[i]->next = coedges[i + 1];
    coedges.back()->next = c.backTo < 0 ? nullptr : coedges[c.backTo];
    loop->first = coedges[0];
    EXPECT_EQ(loop->Coedges(), coedges);
    EXPECT_EQ(loop->Coedges().size(), c.walked);
  }
}

}  // namespace
