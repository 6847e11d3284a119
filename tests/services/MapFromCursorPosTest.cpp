/*
 * Checks the functions that turn a position in a list into an option value and back, using tables
 * of arguments and expected results. From and To wrap each function, whatever its value type or
 * extra flag, as a plain int-to-int function, so that one loop in Check can run every table. Two
 * tests pin each direction by itself, including arguments that have no entry. The third chains
 * both directions over the valid positions.
 */
#include "services/MapFromCursorPos.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

using namespace MapFromCursorPos;

// One mapping: its name and, for each argument in `in`, the result expected.
struct Mapping {
  const char* name;
  // Working in int on both sides lets functions with different value types share one vector.
  std::function<int(int)> map;
  std::vector<int> in;
  std::vector<int> out;
};

// E is deduced from the function passed in, and the number of arguments picks between this
// overload and the one with the flag.
template <class E>
std::function<int(int)> From(E (*f)(int)) {
  return [f](int n) { return static_cast<int>(f(n)); };
}
template <class E>
std::function<int(int)> To(int (*f)(E)) {
  return [f](int n) { return f(static_cast<E>(n)); };
}
// The flag is fixed when the row is built, so restricted and unrestricted behaviour become
// separate rows.
template <class E>
std::function<int(int)> From(E (*f)(int, bool), bool restricted) {
  return [f, restricted](int n) { return static_cast<int>(f(n, restricted)); };
}
template <class E>
std::function<int(int)> To(int (*f)(E, bool), bool restricted) {
  return [f, restricted](int n) { return f(static_cast<E>(n), restricted); };
}

void Check(const std::vector<Mapping>& mappings) {
  for (const Mapping& m : mappings) {
    // The loop below indexes both vectors by the size of `in`, so a shorter `out` would be read
    // past its end. A mismatch returns from Check, and the mappings after it are not run.
    ASSERT_EQ(m.in.size(), m.out.size()) << m.name;
    for (std::size_t i = 0; i < m.in.size(); ++i)
      EXPECT_EQ(m.map(m.in[i]), m.out[i]) << m.name << "(" << m.in[i] << ")";
  }
}

// A position outside the list gives the mapping's own fallback, which is not always 0: 1 for the
// surfaces, 3 for the resolution, 4 for the mesh units. The restricted ext list lacks value 0, so
// its positions are shifted by one: 0 gives 1 and 1 gives 2.
TEST(MapFromCursorPos, PositionsToValues) {
  Check({
      {"groupNameFromCursorPos", From(groupNameFromCursorPos), {0, 1, 2, -1}, {0, 1, 0, 0}},
      {"TessellationDetailFromCursorPos", From(TessellationDetailFromCursorPos), {0, 1, 2, -1}, {0, 1, 0, 0}},
      {"asmAsPartFromCursorPos", From(asmAsPartFromCursorPos), {0, 1, 2, -1}, {1, 0, 0, 0}},
      {"createSurfaceAsFromCursorPos", From(createSurfaceAsFromCursorPos, false), {0, 1, 2, 3, -1}, {0, 1, 3, 1, 1}},
      {"createSurfaceAsFromCursorPos restricted", From(createSurfaceAsFromCursorPos, true), {0, 1, 2, 3}, {1, 1, 1, 1}},
      {"createSurAsFromCursorPosExt", From(createSurAsFromCursorPosExt, false), {0, 1, 2, 3, 4, 5, -1},
       {0, 1, 2, 3, 4, 1, 1}},
      {"createSurAsFromCursorPosExt restricted", From(createSurAsFromCursorPosExt, true), {0, 1, 2, -1}, {1, 2, 1, 1}},
      {"resolutionFromRatio", From(resolutionFromRatio), {0, 1, 2, 3, 4, 5, 9, -1}, {0, 1, 2, 3, 4, 3, 3, 3}},
      {"saveLocFromCursorPos", From(saveLocFromCursorPos), {0, 1, 2, 3, -1}, {0, 1, 2, 0, 0}},
      {"unitSelFromCursorPos", From(unitSelFromCursorPos), {0, 1, 4, 7, 8, -1, INT_MIN}, {0, 1, 4, 7, 0, 0, 0}},
      {"unitSelFromUnitForMesh", From(unitSelFromUnitForMesh), {0, 1, 2, 3, 4, 5, 6, 7, -1},
       {0, 2, 3, 4, 5, 6, 7, 4, 4}},
  });
}

// A value without an entry shows at the fallback position. Mesh unit 1 has none, so it lands on
// position 3, where unit 4 also shows.
TEST(MapFromCursorPos, ValuesToPositions) {
  Check({
      {"groupNameToCursorPos", To(groupNameToCursorPos), {0, 1, 2, -1}, {0, 1, 0, 0}},
      {"TessellationSelToCursorPos", To(TessellationSelToCursorPos), {0, 1, 2, -1}, {0, 1, 0, 0}},
      {"asmAsPartToCursorPos", To(asmAsPartToCursorPos), {1, 0, 2, -1}, {0, 1, 1, 1}},
      {"createSurfaceAsToCursorPos", To(createSurfaceAsToCursorPos, false), {0, 1, 2, 3, 4, 5, -1},
       {0, 1, 1, 2, 1, 1, 1}},
      {"createSurfaceAsToCursorPos restricted", To(createSurfaceAsToCursorPos, true), {0, 1, 3}, {0, 0, 0}},
      {"createSurAsToCursorPosExt", To(createSurAsToCursorPosExt, false), {0, 1, 2, 3, 4, 5, -1},
       {0, 1, 2, 3, 4, 1, 1}},
      {"createSurAsToCursorPosExt restricted", To(createSurAsToCursorPosExt, true), {2, 1, 0, 5}, {1, 0, 0, 0}},
      {"resloutionToRatio", To(resloutionToRatio), {0, 1, 2, 3, 4, -1}, {0, 1, 2, 3, 3, 3}},
      {"saveLocToCursorPos", To(saveLocToCursorPos), {0, 1, 2, 3, -1}, {0, 1, 2, 0, 0}},
      {"unitSelToCursorPos", To(unitSelToCursorPos), {0, 3, 7, 8, -1, INT_MAX}, {0, 3, 7, 0, 0, 0}},
      {"unitSelToUnitForMesh", To(unitSelToUnitForMesh), {0, 1, 2, 3, 4, 5, 6, 7, 8, -1},
       {0, 3, 1, 2, 3, 4, 5, 6, 3, 3}},
  });
}

// Every position of a list gives a value that shows at that position again.
TEST(MapFromCursorPos, EachListPositionSurvivesTheWayThereAndBack) {
  // The resolution mapping cannot be listed here: position 4 gives value 4, which goes back to
  // position 3.
  struct List {
    const char* name;
    std::function<int(int)> from, to;
    // Positions 0 to positions - 1 are tried. Restricted surfaces have just one, as every position
    // gives value 1 and that goes back to 0.
    int positions;
  } lists[] = {
      {"group name", From(groupNameFromCursorPos), To(groupNameToCursorPos), 2},
      {"assembly as part", From(asmAsPartFromCursorPos), To(asmAsPartToCursorPos), 2},
      {"surfaces", From(createSurfaceAsFromCursorPos, false), To(createSurfaceAsToCursorPos, false), 3},
      {"surfaces, restricted", From(createSurfaceAsFromCursorPos, true), To(createSurfaceAsToCursorPos, true), 1},
      {"surfaces ext", From(createSurAsFromCursorPosExt, false), To(createSurAsToCursorPosExt, false), 5},
      {"surfaces ext, restricted", From(createSurAsFromCursorPosExt, true), To(createSurAsToCursorPosExt, true), 2},
      {"save location", From(saveLocFromCursorPos), To(saveLocToCursorPos), 3},
      {"units", From(unitSelFromCursorPos), To(unitSelToCursorPos), 8},
      {"mesh units", From(unitSelFromUnitForMesh), To(unitSelToUnitForMesh), 7},
  };
  // For mesh units, position 1 gives unit 2, and unit 2 must lead back to position 1.
  for (const List& l : lists)
    for (int p = 0; p < l.positions; ++p) EXPECT_EQ(l.to(l.from(p)), p) << l.name << " position " << p;
}

}  // namespace
