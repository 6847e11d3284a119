/*
 * Copies and transforms bodies of several shapes, one of them damaged, and compares each with its
 * state before. A copy must match its original in links, geometry and attributes while sharing no
 * entity with it; a transform changes the body in place, so its old points and surfaces are saved
 * first. Failures are checked to leave the target or the body as it was. The last part follows the
 * direction of loops through a mirror, which has to turn them round.
 */
#include <functional>
#include <map>

#include "platform/kernel/PYxBodyCopy.h"
#include "platform/kernel/PYxCheckEntity.h"
#include "platform/kernel/PYxResultCodes.h"
#include "platform/kernel/QBIDataxId.h"
#include "platform/kernel/QBIGenericNamedAttrib.h"
#include "platform/kernel/QBIEntityRgb.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using BodyCopy = KernelTest;

// The shape holds a function and not a body, because the table is static while bodies must be
// built after the fixture's reset.
struct Shape {
  const char* name;
  std::function<PYxBODY()> build;
};

const Shape kShapes[] = {
    {"block", [] { return standin::NewBlock({0, 0, 0}, {1, 2, 3}); }},
    {"cylinder", [] { return standin::NewCylinder({1, 1, 0}, 2, 5); }},
    {"torus face", [] { return standin::NewTorusFace(10, 2, 0, 1, 0, 1, false); }},
    {"wire", [] { return standin::NewWire({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}); }},
    {"damaged block",
     [] {
       // The missing coedge leaves a loop that no longer closes, so null links have to be copied
       // as well.
       PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
       standin::Damage(body, standin::KernelDamage::kRemovedCoedge);
       return body;
     }},
};

// The links of a body as positions in its walk, so two bodies compare
// whatever their entities' addresses and tags.
std::vector<long> LinksOf(const PYxBODY& body) {
  // Every part gets its place in the walk, from 1 up, so that 0 is free to mean a null link.
  std::map<const ENTITY*, long> index;
  long next = 1;
  for (const auto& part : body->Parts()) index[part.get()] = next++;
  // The lookup throws for an entity that is not a part of this body, so a copy that still pointed
  // into its original would fail here.
  auto at = [&](const ENTITY* entity) { return entity ? index.at(entity) : 0L; };
  std::vector<long> links;
  for (FACE* face : pyx::get_all_faces(body)) {
    // Each face gives its own place, then four numbers for every coedge: itself, its edge, its
    // partner and its next.
    links.push_back(at(face));
    for (LOOP* loop : face->loops)
      for (COEDGE* coedge : loop->Coedges())
        for (const ENTITY* linked : {static_cast<ENTITY*>(coedge), static_cast<ENTITY*>(coedge->edge),
                                     static_cast<ENTITY*>(coedge->partner), static_cast<ENTITY*>(coedge->next)})
          links.push_back(at(linked));
  }
  for (EDGE* edge : pyx::get_all_edges(body)) {
    links.push_back(at(edge->startVertex));
    links.push_back(at(edge->endVertex));
  }
  return links;
}

TEST_F(BodyCopy, CopiesTopologyGeometryAndAttributesIntoThePartition) {
  PYxPartition* target = PYxScratchPartition::GetScratchPartition();
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    PYxBODY original = shape.build();
    // An edge is marked because every shape has one; the wire has no face.
    ENTITY* marked = pyx::get_all_edges(original)[0];
    DXID_DATA record;
    std::snprintf(record.id, sizeof record.id, "A12");
    ASSERT_TRUE(qbi_set_datax_id(marked, record));
    ASSERT_TRUE(QBI_GENERIC_NAMED_ATTRIB::add(original.get(), "Mat", "Steel", 1, 1, 1, 2));
    ASSERT_TRUE(QBI_set_entity_rgb(marked, {0.25, 0.5, 1}));
    // The journal is compared as a whole further down, so what building and marking may have
    // written has to go first.
    standin::ClearJournal();

    PYxBODY copy;
    ASSERT_TRUE(pyx::copy_body(original, copy, target, true, true).IsSuccess());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->partition(), target);
    EXPECT_EQ(CountsOf(copy), CountsOf(original));
    EXPECT_EQ(LinksOf(copy), LinksOf(original));
    // Damage is copied too, not mended: both bodies must show the same number of faults.
    EXPECT_EQ(pyx::check_entity(copy).size(), pyx::check_entity(original).size());
    // The parts of both bodies come in the same order, so equal positions are original and copy of
    // one entity.
    for (std::size_t i = 0; i < original->Parts().size(); ++i) {
      const PYxBodyPart& from = *original->Parts()[i];
      const PYxBodyPart& to = *copy->Parts()[i];
      // Copied entities get new tags, which lie above the tag of the original body.
      EXPECT_GT(to.tag(), PYxEntityTag(original));
      EXPECT_EQ(to.partition(), target);
      EXPECT_EQ(pyx::get_owner_entity(PYxENTITY(const_cast<PYxBodyPart*>(&to))), copy);
      EXPECT_EQ(std::string(to.kind()), from.kind());
    }
    std::vector<VERTEX*> from = pyx::get_all_vertices(original), to = pyx::get_all_vertices(copy);
    // Compared exactly, as a copy has no reason to recompute a point.
    for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(to[i]->point, from[i]->point);

    ENTITY* copiedEdge = pyx::get_all_edges(copy)[0];
    std::vector<DXID_DATA> records;
    ASSERT_TRUE(qbi_get_datax_id(copiedEdge, records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_STREQ(records[0].id, "A12");
    bool found = false;
    QBI_RGB colour;
    // That the call worked and that a colour was there are separate answers, so both are asked.
    EXPECT_TRUE(QBI_get_entity_rgb(copiedEdge, found, colour) && found);
    EXPECT_EQ(colour, (QBI_RGB{0.25, 0.5, 1}));
    ASSERT_EQ(QBI_GENERIC_NAMED_ATTRIB::find_all(copy.get()).size(), 1u);
    EXPECT_EQ(QBI_GENERIC_NAMED_ATTRIB::find_all(copy.get())[0]->value(), "Steel");
    EXPECT_EQ(standin::Journal(), std::vector<std::string>{"pyx::copy_body " + std::to_string(PYxEntityTag(original)) +
                                                           " -> " + std::to_string(PYxEntityTag(copy)) +
                                                           " in hand-cleared scratch"});
    // The copy is a body of its own: changing it leaves the original alone.
    copy->lumps.clear();
    // Both lists are cleared because a wire body keeps its edges here and not in lumps.
    copy->wireEdges.clear();
    EXPECT_NE(CountsOf(original), CountsOf(copy));
  }
}

TEST_F(BodyCopy, FailuresLeaveTheTargetAlone) {
  struct Case {
    const char* name;
    bool withBody, withPartition;
    const char* failure;
    DWORD error;
  };
  const Case cases[] = {
      {"no partition", true, false, nullptr, PYX_E_NO_PARTITION},
      {"no body", false, true, nullptr, PYX_E_NO_ENTITY},
      {"asked to fail", true, true, "pyx::copy_body", PYX_E_CALL_FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset empties the scratch partition and the journal between cases, so it must come
    // before the bodies are built.
    standin::Reset();
    PYxBODY original = c.withBody ? standin::NewBlock({0, 0, 0}, {1, 1, 1}) : PYxBODY();
    PYxBODY before = standin::NewWire({{0, 0, 0}, {1, 0, 0}});
    // The output starts out as a real body, so an early overwrite, even with an empty handle,
    // would be noticed.
    PYxBODY to = before;
    if (c.failure) standin::FailNext(c.failure);
    PYxPartition* partition = c.withPartition ? PYxScratchPartition::GetScratchPartition() : nullptr;
    EXPECT_EQ(pyx::copy_body(original, to, partition, true, true).GetErrorCode(), c.error);
    EXPECT_EQ(to, before);
    // The two bodies above are not built in the scratch partition, so anything found in it would
    // be the remains of a copy.
    EXPECT_TRUE(PYxScratchPartition::GetScratchPartition()->GetBodies().empty());
    EXPECT_FALSE(standin::JournalHas("pyx::copy_body"));
  }
}

// Every point of the body moves: vertices, curves and surfaces alike, so the
// moved curves still end at the moved vertices, mirrored or not.
TEST_F(BodyCopy, TransformMovesEveryPointCurveAndSurface) {
  // The first three columns turn or mirror, the fourth shifts.
  struct Move {
    const char* name;
    double rows[3][4];
  };
  const Move moves[] = {
      {"a quarter turn about z and a shift", {{0, -1, 0, 5}, {1, 0, 0, -2}, {0, 0, 1, 7}}},
      {"a mirror in x and a shift", {{-1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, -3}}},
  };
  for (const Move& move : moves) {
    // Only the upper three rows are filled in; the bottom row stays as the default matrix has it.
    HyGeMatrix3d matrix;
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 4; ++column) matrix(row, column) = move.rows[row][column];
    // The expected points are worked out from the plain numbers, so the check does not lean on the
    // matrix class.
    auto moved = [&](const HyGePoint3d& p) {
      const auto& m = move.rows;
      return HyGePoint3d(m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                         m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                         m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]);
    };
    // Directions must not shift, so the moved origin is taken off. For the quarter turn (1, 0, 0)
    // gives (5, -1, 7) - (5, -2, 7) = (0, 1, 0).
    auto turned = [&](const HyGeVector3d& v) {
      return moved(HyGePoint3d::fromVector(v)) - moved(HyGePoint3d::kOrigin);
    };
    for (const Shape& shape : kShapes) {
      SCOPED_TRACE(std::string(move.name) + ", " + shape.name);
      PYxBODY body = shape.build();
      // By entity: a mirror turns the loops round, and the walk with them.
      std::map<const VERTEX*, HyGePoint3d> before;
      for (VERTEX* vertex : pyx::get_all_vertices(body)) before[vertex] = vertex->point;
      // Surfaces are saved by value, as the transform overwrites them in the faces. They are
      // matched by position later, so the faces must keep their order.
      std::vector<pyx::SURFACE> surfaces;
      for (FACE* face : pyx::get_all_faces(body)) surfaces.push_back(face->surface);
      // A point inside each edge, at a third of its range.
      auto inside = [](const EDGE* edge) { return edge->curve.Eval(edge->start + (edge->end - edge->start) / 3); };
      // Right ends do not prove a right curve: an arc could bulge to the wrong side between them.
      // A third, unlike the middle, also shows a curve that runs backwards.
      std::map<const EDGE*, HyGePoint3d> insideBefore;
      for (EDGE* edge : pyx::get_all_edges(body)) insideBefore[edge] = inside(edge);
      standin::ClearJournal();

      ASSERT_TRUE(pyx::transform_body(body, matrix).IsSuccess());
      EXPECT_EQ(standin::Journal(),
                std::vector<std::string>{"pyx::transform_body " + std::to_string(PYxEntityTag(body))});
      // The lookup throws for an unknown vertex, so this also demands that the transform keeps the
      // entities it moves.
      for (VERTEX* vertex : pyx::get_all_vertices(body)) EXPECT_TRUE(vertex->point.isEqualTo(moved(before.at(vertex))));
      for (EDGE* edge : pyx::get_all_edges(body)) {
        EXPECT_TRUE(inside(edge).isEqualTo(moved(insideBefore.at(edge)), HyGeTol{1e-9, 1e-9}));
        // The ends of the range must still give the start and end vertex in that order, even after
        // a mirror.
        EXPECT_TRUE(edge->curve.Eval(edge->start).isEqualTo(edge->startVertex->point, HyGeTol{1e-9, 1e-9}));
        EXPECT_TRUE(edge->curve.Eval(edge->end).isEqualTo(edge->endVertex->point, HyGeTol{1e-9, 1e-9}));
      }
      std::vector<FACE*> faces = pyx::get_all_faces(body);
      for (std::size_t i = 0; i < faces.size(); ++i) {
        // The origin is a point and moves with the shift; the axis is a direction and only turns.
        // The radius stays, since neither move scales.
        EXPECT_TRUE(faces[i]->surface.origin.isEqualTo(moved(surfaces[i].origin)));
        EXPECT_TRUE(faces[i]->surface.axis.isEqualTo(turned(surfaces[i].axis)));
        EXPECT_DOUBLE_EQ(faces[i]->surface.radius, surfaces[i].radius);
      }
      // Moving a body neither mends nor causes damage.
      EXPECT_EQ(pyx::is_healthy(body), std::string(shape.name) != "damaged block");
    }
  }
  HyGeMatrix3d matrix;
  // A successful shift would put the first vertex at (1, 0, 0), so finding it at (0, 0, 0) proves
  // that the failure changed nothing.
  matrix(0, 3) = 1;
  standin::FailNext("pyx::transform_body");
  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(pyx::transform_body(block, matrix).IsError());
  EXPECT_EQ(pyx::get_all_vertices(block)[0]->point, HyGePoint3d(0, 0, 0));
  EXPECT_TRUE(pyx::transform_body(PYxBODY(), matrix).IsError());
}

}  // namespace

#include "platform/kernel/PYxTorusRepair.h"

namespace {

// How a face's first loop turns seen against the face's normal: +1
// counter-clockwise, -1 clockwise (from its first two coedges).
int TurnOf(const FACE& face) {
  // The corner between the first two coedges decides for the whole loop, which holds for convex
  // faces with straight edges such as a block's. With a = (0, 0, 0), b = (1, 0, 0) and c = (1, 1,
  // 0) the cross product is (0, 0, 1), which gives +1 against the normal z. The loop needs a
  // second coedge.
  const COEDGE* first = face.loops[0]->first;
  HyGePoint3d a = first->StartVertex()->point, b = first->EndVertex()->point, c = first->next->EndVertex()->point;
  // A reversed face looks against its surface's axis, so the sign flips.
  HyGeVector3d normal = face.reversed ? face.surface.axis * -1.0 : face.surface.axis;
  return (b - a).crossProduct(c - b).dotProduct(normal) > 0 ? 1 : -1;
}

// A mirror keeps every loop running counter-clockwise round its face.
TEST_F(BodyCopy, MirroringTurnsTheLoopsRound) {
  HyGeMatrix3d mirror;
  mirror(0, 0) = -1;
  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 2, 3});
  PYxBODY torus = standin::NewTorusFace(10, 2, 0, 1, 0, 1, true);
  // The block must start out right, or the same check after the mirror would prove nothing.
  for (FACE* face : pyx::get_all_faces(block)) ASSERT_EQ(TurnOf(*face), 1);
  ASSERT_TRUE(pyx::transform_body(block, mirror).IsSuccess());
  ASSERT_TRUE(pyx::transform_body(torus, mirror).IsSuccess());
  for (FACE* face : pyx::get_all_faces(block)) EXPECT_EQ(TurnOf(*face), 1);
  EXPECT_TRUE(pyx::is_healthy(block));
  // The repair finds nothing to turn, because the transform has already turned the loop; the
  // positive area below confirms it.
  EXPECT_FALSE(pyx::FixTorusLoopOrientation({torus}, 0.001));
  FACE* torusFace = pyx::get_all_faces(torus)[0];
  EXPECT_NEAR(pyx::torus_loop_area(*torusFace, *torusFace->loops[0]), 1.0, 1e-9);

  // A turned open ring stays open and starts at its old end.
  standin::Damage(block, standin::KernelDamage::kRemovedCoedge);
  LOOP* open = pyx::get_all_faces(block)[0]->loops[0];
  // Saved before the call, since Reverse relinks these same coedges in place.
  std::vector<COEDGE*> before = open->Coedges();
  open->Reverse();
  EXPECT_EQ(open->Coedges(), std::vector<COEDGE*>(before.rbegin(), before.rend()));
  // The old last coedge now leads, followed by its former predecessor: of three coedges, index 2
  // and then index 3 - 2 = 1.
  EXPECT_EQ(open->Coedges().front()->next, before[before.size() - 2]);
  EXPECT_EQ(open->Coedges().back()->next, nullptr);
}

}  // namespace
