/*
 * Checks the repair that turns torus loops running against their face, with patches whose signed
 * loop area tells the direction. The first test builds one patch per case, repairs it, then
 * compares the answer, the journal entry and the area. The second runs the repair over lists that
 * mix in a block and an empty body.
 */
#include "platform/kernel/PYxCheckEntity.h"
#include "platform/kernel/PYxTorusRepair.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using TorusRepair = KernelTest;

// Loops against their face are turned round; those within the tolerance and
// those already along the face stay. A turned loop is still a sound ring.
TEST_F(TorusRepair, ReversesLoopsThatRunAgainstTheirFace) {
  struct Case {
    const char* name;
    double size;  // of the patch in both angles
    bool alongFace, faceReversed;
    bool changed;
    double areaAfter;
  };
  // The patch spans size in both angles, so its area is size squared: 0.01 * 0.01 = 0.0001, which
  // is below the 0.001 passed to the repair. That is why the small loop against its face keeps
  // -0.0001.
  const Case cases[] = {
      {"along the face", 1.0, true, false, false, 1.0},
      {"against the face", 1.0, false, false, true, 1.0},
      {"along, on a reversed face", 1.0, true, true, true, 1.0},
      {"against, within the tolerance", 0.01, false, false, false, -0.0001},
      {"along, within the tolerance", 0.01, true, false, false, 0.0001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYxBODY body = standin::NewTorusFace(10, 2, 0.5, 0.5 + c.size, -0.2, -0.2 + c.size, c.alongFace);
    FACE* face = pyx::get_all_faces(body)[0];
    face->reversed = c.faceReversed;
    standin::ClearJournal();
    EXPECT_EQ(pyx::FixTorusLoopOrientation({body}, 0.001), c.changed);
    EXPECT_EQ(standin::Journal(), std::vector<std::string>{"pyx::FixTorusLoopOrientation 1 bodies, " +
                                                           std::to_string(c.changed ? 1 : 0) + " reversed"});
    EXPECT_NEAR(pyx::torus_loop_area(*face, *face->loops[0]), c.areaAfter, 1e-9);
    EXPECT_TRUE(pyx::is_healthy(body));
    // A second run finds nothing left to turn.
    EXPECT_FALSE(pyx::FixTorusLoopOrientation({body}, 0.001));
  }
}

TEST_F(TorusRepair, OnlyTorusFacesOfTheListAreTouched) {
  PYxBODY against = standin::NewTorusFace(10, 2, 0, 1, 0, 1, false);
  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  std::vector<bool> senses;
  for (FACE* face : pyx::get_all_faces(block))
    for (COEDGE* coedge : face->loops[0]->Coedges()) senses.push_back(coedge->reversed);
  EXPECT_FALSE(pyx::FixTorusLoopOrientation({}, 0.001));
  // The call made to fail answers false and leaves the torus loop unturned, since the next call
  // still finds it to turn.
  standin::FailNext("pyx::FixTorusLoopOrientation");
  EXPECT_FALSE(pyx::FixTorusLoopOrientation({block, against}, 0.001));
  EXPECT_TRUE(pyx::FixTorusLoopOrientation({block, PYxBODY(), against}, 0.001));
  std::vector<bool> after;
  for (FACE* face : pyx::get_all_faces(block))
    for (COEDGE* coedge : face->loops[0]->Coedges()) after.push_back(coedge->reversed);
  EXPECT_EQ(after, senses);
  EXPECT_DOUBLE_EQ(pyx::torus_loop_area(*pyx::get_all_faces(block)[0], *pyx::get_all_faces(block)[0]->loops[0]), 0.0);
}

}  // namespace
