/*
 * Checks that a reference count by itself just reports whether an object is unused, while SmartPtr
 * deletes the object when its last holder lets go.
 */
#include "services/QLxCountedObj.h"

#include <gtest/gtest.h>

#include "platform/yk/SmartPtr.h"

namespace {

// Counts into the caller's variable, because a member could not be read after the deletion.
struct Probe : QLxCountedObj {
  explicit Probe(int& deletions) : m_deletions(deletions) {}
  ~Probe() override { ++m_deletions; }
  int& m_deletions;
};

TEST(QLxCountedObj, DecRefAloneNeverDeletes) {
  int deletions = 0;
  Probe* probe = new Probe(deletions);
  EXPECT_TRUE(probe->UnReferenced());
  probe->IncRef();
  probe->DecRef();
  EXPECT_TRUE(probe->UnReferenced());
  EXPECT_EQ(deletions, 0);
  // Needed by hand, since no SmartPtr ever held this object.
  delete probe;
}

TEST(QLxCountedObj, TwoHoldersDeleteExactlyOnceWhenTheLastLetsGo) {
  int deletions = 0;
  Probe* probe = new Probe(deletions);
  {
    SmartPtr<Probe> first(probe);
    {
      SmartPtr<Probe> second = first;
      second = probe;  // the object it already holds: no change
    }
    EXPECT_EQ(deletions, 0);
    EXPECT_FALSE(probe->UnReferenced());
  }
  EXPECT_EQ(deletions, 1);
}

TEST(QLxCountedObj, ReassigningAHolderReleasesTheOldObject) {
  int deletions = 0;
  SmartPtr<Probe> holder(new Probe(deletions));
  holder = new Probe(deletions);
  EXPECT_EQ(deletions, 1);
  holder.Reset();
  EXPECT_EQ(deletions, 2);
}

}  // namespace
