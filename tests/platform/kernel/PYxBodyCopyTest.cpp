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
       PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
       standin::Damage(body, standin::KernelDamage::kRemovedCoedge);
       return body;
     }},
};

// The links of a body as positions in its walk, so two bodies compare
// whatever their entities' addresses and tags.
std::vector<long> LinksOf(const PYxBODY& body) {
  std::map<const ENTITY*, long> index;
  long next = 1;
  for (const auto& part : body->Parts()) index[part.get()] = next++;
  auto at = [&](const ENTITY* entity) { return entity ? index.at(entity) : 0L; };
  std::vector<long> links;
  for (FACE* face : pyx::get_all_faces(body)) {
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
  PYxPartition* target = PYxScratchPartition::GetHandClearedPartition();
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    PYxBODY original = shape.build();
    ENTITY* marked = pyx::get_all_edges(original)[0];
    DXID_DATA record;
    std::snprintf(record.id, sizeof record.id, "A12");
    ASSERT_TRUE(qbi_set_datax_id(marked, record));
    ASSERT_TRUE(QBI_GENERIC_NAMED_ATTRIB::add(original.get(), "Mat", "Steel", 1, 1, 1, 2));
    ASSERT_TRUE(QBI_set_entity_rgb(marked, {0.25, 0.5, 1}));
    standin::ClearJournal();

    PYxBODY copy;
    ASSERT_TRUE(pyx::copy_body(original, copy, target, true, true).IsSuccess());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->partition(), target);
    EXPECT_EQ(CountsOf(copy), CountsOf(original));
    EXPECT_EQ(LinksOf(copy), LinksOf(original));
    EXPECT_EQ(pyx::check_entity(copy).size(), pyx::check_entity(original).size());
    for (std::size_t i = 0; i < original->Parts().size(); ++i) {
      const PYxBodyPart& from = *original->Parts()[i];
      const PYxBodyPart& to = *copy->Parts()[i];
      EXPECT_GT(to.tag(), PYxEntityTag(original));
      EXPECT_EQ(to.partition(), target);
      EXPECT_EQ(pyx::get_owner_entity(PYxENTITY(const_cast<PYxBodyPart*>(&to))), copy);
      EXPECT_EQ(std::string(to.kind()), from.kind());
    }
    std::vector<VERTEX*> from = pyx::get_all_vertices(original), to = pyx::get_all_vertices(copy);
    for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(to[i]->point, from[i]->point);

    ENTITY* copiedEdge = pyx::get_all_edges(copy)[0];
    std::vector<DXID_DATA> records;
    ASSERT_TRUE(qbi_get_datax_id(copiedEdge, records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_STREQ(records[0].id, "A12");
    bool found = false;
    QBI_RGB colour;
    EXPECT_TRUE(QBI_get_entity_rgb(copiedEdge, found, colour) && found);
    EXPECT_EQ(colour, (QBI_RGB{0.25, 0.5, 1}));
    ASSERT_EQ(QBI_GENERIC_NAMED_ATTRIB::find_all(copy.get()).size(), 1u);
    EXPECT_EQ(QBI_GENERIC_NAMED_ATTRIB::find_all(copy.get())[0]->value(), "Steel");
    EXPECT_EQ(standin::Journal(), std::vector<std::string>{"pyx::copy_body " + std::to_string(PYxEntityTag(original)) +
                                                           " -> " + std::to_string(PYxEntityTag(copy)) +
                                                           " in hand-cleared scratch"});
    // The copy is a body of its own: changing it leaves the original alone.
    copy->lumps.clear();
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
    standin::Reset();
    PYxBODY original = c.withBody ? standin::NewBlock({0, 0, 0}, {1, 1, 1}) : PYxBODY();
    PYxBODY before = standin::NewWire({{0, 0, 0}, {1, 0, 0}});
    PYxBODY to = before;
    if (c.failure) standin::FailNext(c.failure);
    PYxPartition* partition = c.withPartition ? PYxScratchPartition::GetHandClearedPartition() : nullptr;
    EXPECT_EQ(pyx::copy_body(original, to, partition, true, true).GetErrorCode(), c.error);
    EXPECT_EQ(to, before);
    EXPECT_TRUE(PYxScratchPartition::GetHandClearedPartition()->GetBodies().empty());
    EXPECT_FALSE(standin::JournalHas("pyx::copy_body"));
  }
}

// Every point of the body moves: vertices, curves and surfaces alike, so the
// moved curves still end at the moved vertices.
TEST_F(BodyCopy, TransformMovesEveryPointCurveAndSurface) {
  HyGeMatrix3d matrix;  // a quarter turn about z, then a shift
  matrix(0, 0) = 0;
  matrix(0, 1) = -1;
  matrix(1, 0) = 1;
  matrix(1, 1) = 0;
  matrix(0, 3) = 5;
  matrix(1, 3) = -2;
  matrix(2, 3) = 7;
  auto moved = [&](const HyGePoint3d& p) {
    return HyGePoint3d(-p.y + 5, p.x - 2, p.z + 7);
  };
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    PYxBODY body = shape.build();
    std::vector<HyGePoint3d> before;
    for (VERTEX* vertex : pyx::get_all_vertices(body)) before.push_back(vertex->point);
    std::vector<pyx::SURFACE> surfaces;
    for (FACE* face : pyx::get_all_faces(body)) surfaces.push_back(face->surface);
    standin::ClearJournal();

    ASSERT_TRUE(pyx::transform_body(body, matrix).IsSuccess());
    EXPECT_EQ(standin::Journal(),
              std::vector<std::string>{"pyx::transform_body " + std::to_string(PYxEntityTag(body))});
    std::vector<VERTEX*> vertices = pyx::get_all_vertices(body);
    for (std::size_t i = 0; i < vertices.size(); ++i) EXPECT_TRUE(vertices[i]->point.isEqualTo(moved(before[i])));
    for (EDGE* edge : pyx::get_all_edges(body)) {
      EXPECT_TRUE(edge->curve.Eval(edge->start).isEqualTo(edge->startVertex->point, HyGeTol{1e-9, 1e-9}));
      EXPECT_TRUE(edge->curve.Eval(edge->end).isEqualTo(edge->endVertex->point, HyGeTol{1e-9, 1e-9}));
    }
    std::vector<FACE*> faces = pyx::get_all_faces(body);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      EXPECT_TRUE(faces[i]->surface.origin.isEqualTo(moved(surfaces[i].origin)));
      const HyGeVector3d& axis = surfaces[i].axis;
      EXPECT_TRUE(faces[i]->surface.axis.isEqualTo({-axis.y, axis.x, axis.z}));
      EXPECT_DOUBLE_EQ(faces[i]->surface.radius, surfaces[i].radius);
    }
  }
  standin::FailNext("pyx::transform_body");
  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(pyx::transform_body(block, matrix).IsError());
  EXPECT_EQ(pyx::get_all_vertices(block)[0]->point, HyGePoint3d(0, 0, 0));
  EXPECT_TRUE(pyx::transform_body(PYxBODY(), matrix).IsError());
}

}  // namespace
