/*
 * Classifies the faces of a cylinder, a piece of a torus and a null handle by their geometry, and
 * checks normals, axes and circular edges. The cylinder is moved before its faces are asked, so
 * the expected directions come out only if the queries read the moved geometry. Null handles have
 * to give false from the face and edge queries.
 */
#include "platform/kernel/PYxBodyCopy.h"
#include "platform/kernel/PYxGeometryQueries.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using GeometryQueries = KernelTest;

// The answers follow the geometry, also after the body has moved.
TEST_F(GeometryQueries, FacesAndEdgesAreClassifiedByTheirGeometry) {
  PYxBODY cylinder = standin::NewCylinder({0, 0, 0}, 1, 2);
  HyGeMatrix3d tilt;  // x stays, z becomes -y, then a shift along x
  tilt(1, 1) = 0;
  tilt(1, 2) = -1;
  tilt(2, 1) = 1;
  tilt(2, 2) = 0;
  tilt(0, 3) = 4;
  ASSERT_TRUE(pyx::transform_body(cylinder, tilt).IsSuccess());
  std::vector<FACE*> faces = pyx::get_all_faces(cylinder);
  PYxFACE torus(pyx::get_all_faces(standin::NewTorusFace(5, 1, 0, 1, 0, 1, true))[0]);
  struct Case {
    const char* name;
    PYxFACE face;
    bool planar, cylindrical, toroidal, hasNormal, hasAxis;
    HyGeVector3d normalOrAxis;
  };
  // The bottom's outward normal 0 0 -1 is turned into 0 1 0 and the top's 0 0 1 into 0 -1 0. The
  // side's axis 0 0 1 turns like the top's normal, and its root, the old origin, is shifted to 4 0
  // 0.
  const Case cases[] = {
      {"bottom", PYxFACE(faces[0]), true, false, false, true, false, {0, 1, 0}},
      {"top", PYxFACE(faces[1]), true, false, false, true, false, {0, -1, 0}},
      {"side", PYxFACE(faces[2]), false, true, false, false, true, {0, -1, 0}},
      {"torus", torus, false, false, true, false, true, {0, 0, 1}},
      {"none", PYxFACE(), false, false, false, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pyx::is_PlanarFace(c.face), c.planar);
    EXPECT_EQ(pyx::is_CylindricalFace(c.face), c.cylindrical);
    EXPECT_EQ(pyx::is_ToroidalFace(c.face), c.toroidal);
    EXPECT_FALSE(pyx::is_ConicalFace(c.face));
    HyGeVector3d normal, direction;
    HyGePoint3d root;
    EXPECT_EQ(pyx::plane_normal(c.face, normal), c.hasNormal);
    EXPECT_EQ(pyx::get_face_axis(c.face, root, direction), c.hasAxis);
    if (c.hasNormal) {
      EXPECT_TRUE(normal.isEqualTo(c.normalOrAxis));
    }
    if (c.hasAxis) {
      EXPECT_TRUE(direction.isEqualTo(c.normalOrAxis));
    }
    if (c.cylindrical) {
      EXPECT_TRUE(root.isEqualTo({4, 0, 0}));
    }
  }
  // The normal belongs to the face, not to the bare plane: setting the flag flips 0 1 0 to 0 -1 0
  // while the surface stays as it is.
  faces[0]->reversed = true;
  HyGeVector3d normal;
  ASSERT_TRUE(pyx::plane_normal(PYxFACE(faces[0]), normal));
  EXPECT_TRUE(normal.isEqualTo({0, -1, 0}));
  EXPECT_TRUE(pyx::is_CircularEdge(PYxEDGE(pyx::get_all_edges(cylinder)[0])));
  EXPECT_FALSE(pyx::is_CircularEdge(PYxEDGE(pyx::get_all_edges(standin::NewBlock({0, 0, 0}, {1, 1, 1}))[0])));
  EXPECT_FALSE(pyx::is_CircularEdge(PYxEDGE()));
  EXPECT_GT(pyx::get_resabs(), 0.0);
}

}  // namespace
