/*
 * Checks how result messages gather in nested parent objects. A posted message goes to the
 * innermost living parent, moves to the next one out when that parent is destroyed, and is shown
 * once the outermost is gone. Without a parent it is shown at once.
 */
#include "platform/zox/ZOxResultMessageParent.h"

#include <gtest/gtest.h>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"

namespace {

using Messages = std::vector<ZOxResultMessage>;

class ZOxResultMessageParents : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(ZOxResultMessageParents, InnermostCollectsAndSurvivorsMoveOutward) {
  struct Case {
    const char* what;
    bool abortInner, abortOuter;
    Messages shown;
  };
  // In the last row the inner message has already moved to the outer parent, so aborting there
  // drops both messages.
  const Case cases[] = {
      {"nothing aborted", false, false, Messages{{1, L"inner"}, {2, L"outer"}}},
      {"inner aborted", true, false, Messages{{2, L"outer"}}},
      {"outer aborted", false, true, Messages{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    standin::Reset();
    {
      ZOxResultMessageParent outer;
      {
        // The inner block ends first, which hands its remaining messages to `outer` before the
        // second post and keeps them in posting order.
        ZOxResultMessageParent inner;
        ZOxResultMessageParent::Post(1, L"inner");
        EXPECT_EQ(inner.GetMessages().size(), 1u);
        EXPECT_FALSE(outer.HasMessages());
        if (c.abortInner) inner.AbortMessages();
      }
      ZOxResultMessageParent::Post(2, L"outer");
      if (c.abortOuter) outer.AbortMessages();
      EXPECT_TRUE(standin::ShownHostMessages().empty());  // nothing shown while a parent lives
    }
    EXPECT_EQ(standin::ShownHostMessages(), c.shown);
  }
}

TEST_F(ZOxResultMessageParents, WithoutParentAMessageIsShownAtOnce) {
  ZOxResultMessageParent::Post(0xE04A00CB, L"C:\\out");
  EXPECT_EQ(standin::ShownHostMessages(), (Messages{{0xE04A00CB, L"C:\\out"}}));
  EXPECT_TRUE(standin::JournalHas("Show host message 0xE04A00CB"));
}

}  // namespace
