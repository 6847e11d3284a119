/*
 * Checks that a handle is one bare pointer ordered by tag, and that a typed handle made from a
 * general one is a checked view. The first test sets tag order against address order with two
 * hand-placed vertices, then sorts a block's parts in a map. The second compares each view with
 * the matching dynamic_cast.
 */
#include <map>
#include <optional>
#include <set>

#include "platform/kernel/PYxTypes.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using Handles = KernelTest;

TEST_F(Handles, HoldOnePointerAndOrderByTagNotAddress) {
  static_assert(sizeof(PYxENTITY) == sizeof(void*) && sizeof(PYxBODY) == sizeof(void*));
  // The later entity sits at the lower address.
  std::optional<VERTEX> slots[2];
  // Slot 1 is filled first, so its vertex gets the lower tag at the higher address. An order by
  // address would put the two the other way round.
  slots[1].emplace();
  slots[0].emplace();
  PYxENTITY first(&*slots[1]), second(&*slots[0]);
  ASSERT_LT(static_cast<void*>(&*slots[0]), static_cast<void*>(&*slots[1]));
  EXPECT_LT(first, second);
  EXPECT_LT(PYxENTITY(), first);
  EXPECT_EQ(std::set<PYxENTITY>({second, first}).begin()->get(), first.get());

  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  std::map<PYxENTITY, int> byTag;
  for (const auto& part : block->Parts()) byTag[PYxENTITY(part.get())] = part->tag();
  // Starting at 0 makes the first part prove a positive tag; 0 is left to the null handle, which
  // therefore sorts first.
  int previous = 0;
  for (const auto& [entity, tag] : byTag) {
    EXPECT_EQ(PYxEntityTag(entity), tag);
    EXPECT_GT(tag, previous);
    previous = tag;
  }
  EXPECT_EQ(PYxEntityTag(PYxENTITY()), 0);
}

// A typed handle widens to PYxENTITY; the way back is a view that is empty
// for an entity of another kind.
TEST_F(Handles, CheckedViewsAreEmptyForAnotherKind) {
  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  FACE* face = pyx::get_all_faces(block)[0];
  EDGE* edge = pyx::get_all_edges(block)[0];
  COEDGE* coedge = face->loops[0]->first;
  const PYxENTITY entities[] = {block, PYxFACE(face), PYxEDGE(edge), PYxCOEDGE(coedge), PYxENTITY()};
  for (const PYxENTITY& entity : entities) {
    SCOPED_TRACE(entity ? entity->kind() : "none");
    // A dynamic_cast of a null pointer gives null, so the last row expects four empty views
    // without a case of its own.
    EXPECT_EQ(PYxBODY(entity).get(), dynamic_cast<BODY*>(entity.get()));
    EXPECT_EQ(PYxFACE(entity).get(), dynamic_cast<FACE*>(entity.get()));
    EXPECT_EQ(PYxEDGE(entity).get(), dynamic_cast<EDGE*>(entity.get()));
    EXPECT_EQ(PYxCOEDGE(entity).get(), dynamic_cast<COEDGE*>(entity.get()));
  }
  EXPECT_EQ(PYxFACE(PYxENTITY(PYxFACE(face))).get(), face);
  EXPECT_TRUE(PYxFACE(PYxENTITY(PYxEDGE(edge))).IsNull());
  EXPECT_EQ(PYxENTITY(block), PYxENTITY(block.get()));
  EXPECT_NE(PYxENTITY(block), PYxENTITY(PYxFACE(face)));
}

}  // namespace
