/*
 * Tests interface lookup and object lifetime on an object with two interface branches, first
 * through raw pointers and then through CComPtr. Probe raises a caller's counter in its
 * destructor, so a test sees exactly when the last reference goes. References reads the count in
 * between, and the platform's count of live objects is compared with a baseline taken at the start
 * of the test.
 */
#include "platform/com/ComObject.h"

#include <gtest/gtest.h>

#include "ComTestObjects.h"
#include "platform/com/CComPtr.h"
#include "platform/com/IStream.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

using comtest::Probe;
using comtest::References;

class ComObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(ComObjectTest, QueryInterfaceAnswersTheInterfacesAndTheirBases) {
  int destroyed = 0;
  auto* probe = new Probe(&destroyed);
  // The expected pointers are made by casting to each base before they become void*. Both branches
  // have their own IUnknown inside the object, so an answer from the wrong branch compares
  // unequal.
  struct Case {
    const char* name;
    IID iid;
    void* expected;
  } cases[] = {
      {"dual interface", uuidof<IProbeDual>(), static_cast<IProbeDual*>(probe)},
      {"its base IDispatch", IID_IDispatch, static_cast<IDispatch*>(probe)},
      {"plain interface", uuidof<IProbe>(), static_cast<IProbe*>(probe)},
      {"IUnknown: the first interface's", IID_IUnknown,
       static_cast<IUnknown*>(static_cast<IProbeDual*>(probe))},
      {"not implemented", IID_IStream, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as a non-null value, so the last row proves that a refused query writes null to the
    // output.
    void* got = reinterpret_cast<void*>(1);
    EXPECT_EQ(probe->QueryInterface(c.iid, &got), c.expected ? S_OK : E_NOINTERFACE);
    EXPECT_EQ(got, c.expected);
    // A successful query hands over a reference. Without this Release the count of 1 expected
    // after the loop would not come out.
    if (got) static_cast<IUnknown*>(got)->Release();
  }
  EXPECT_EQ(probe->QueryInterface(IID_IUnknown, nullptr), E_POINTER);

  // The identity is the same whichever interface is asked.
  void* fromPlain = nullptr;
  static_cast<IProbe*>(probe)->QueryInterface(IID_IUnknown, &fromPlain);
  EXPECT_EQ(fromPlain, static_cast<IUnknown*>(static_cast<IProbeDual*>(probe)));
  static_cast<IUnknown*>(fromPlain)->Release();

  EXPECT_EQ(References(probe), 1u);
  EXPECT_EQ(probe->Release(), 0u);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ComObjectTest, LiveObjectsAreCounted) {
  const long long live = standin::LiveComObjects();
  void* object = nullptr;
  // The creation leaves one reference, owned by the caller, so the Release below returns 0 and the
  // object is gone.
  EXPECT_EQ(ComCreate<Probe>(uuidof<IProbe>(), &object), S_OK);
  EXPECT_EQ(standin::LiveComObjects(), live + 1);
  EXPECT_EQ(static_cast<IProbe*>(object)->Release(), 0u);
  EXPECT_EQ(ComCreate<Probe>(IID_IStream, &object), E_NOINTERFACE);  // created and gone again
  EXPECT_EQ(standin::LiveComObjects(), live);
}

TEST_F(ComObjectTest, CComPtrCountsItsReferences) {
  int destroyed = 0;
  auto* probe = new Probe(&destroyed, 7);
  {
    CComPtr<IProbe> first;
    first.Attach(probe);  // takes the creator's reference
    EXPECT_EQ(References(probe), 1u);
    CComPtr<IProbe> second = first;
    EXPECT_EQ(References(probe), 2u);
    EXPECT_EQ(second->Tag(), 7);

    CComPtr<IProbeDual> dual;
    EXPECT_EQ(first.QueryInterface(&dual), S_OK);
    EXPECT_EQ(dual->Twice(4), 8);
    EXPECT_EQ(References(probe), 3u);
    EXPECT_TRUE(first.IsEqualObject(dual));
    CComPtr<IStream> none;
    EXPECT_EQ(first.QueryInterface(&none), E_NOINTERFACE);
    EXPECT_TRUE(!none);

    // CopyTo adds a reference for the raw pointer, and filled then adopts it without adding
    // another. The holders are now first, second, dual and filled, which makes four.
    IProbe* out = nullptr;
    EXPECT_EQ(second.CopyTo(&out), S_OK);
    CComPtr<IProbe> filled;
    *&filled = out;  // how an out parameter hands a reference over
    EXPECT_EQ(References(probe), 4u);
    second.Release();
    EXPECT_EQ(second.p, nullptr);
    // A move passes the reference on without touching the count: second gave one up, so first,
    // dual and moved remain.
    CComPtr<IProbe> moved(std::move(filled));
    EXPECT_EQ(References(probe), 3u);
    // Detach gives the reference to the raw pointer, which must be released by hand. First and
    // dual still keep the object alive until the scope ends.
    IProbe* detached = moved.Detach();
    detached->Release();
    EXPECT_EQ(destroyed, 0);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
