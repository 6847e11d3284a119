/*
 * Runs CoCreateInstance against a registry of classes held in the process, where a class is an id
 * with a creation function. Classes come from two places: a static ComClassRegistrar, which
 * survives standin::Reset, and standin::RegisterComClass, whose entries a reset removes. Creation
 * also needs the thread to have entered COM, so the fixture enters in SetUp and leaves in
 * TearDown, and a test that changes the balance has to restore it.
 */
#include "platform/com/ComRuntime.h"

#include <gtest/gtest.h>

#include "ComTestObjects.h"
#include "platform/com/CComPtr.h"
#include "platform/com/ComClassRegistrar.h"
#include "platform/com/ComErrors.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

// The functions registered for the first two ids pass different tags to Probe, 1 and 2, so Tag
// tells which of them ran. The third id is never registered.
constexpr CLSID kProbeClass = "5B1E7A10-0C6F-4C8A-9D21-3F4A5B6C7DC1"_guid;
constexpr CLSID kBuiltInClass = "5B1E7A10-0C6F-4C8A-9D21-3F4A5B6C7DC2"_guid;
constexpr CLSID kUnknownClass = "5B1E7A10-0C6F-4C8A-9D21-3F4A5B6C7DC3"_guid;

// A class registered the way a stand-in registers its own.
const ComClassRegistrar g_builtIn(kBuiltInClass, [](REFIID riid, void** object) {
  return ComCreate<comtest::Probe>(riid, object, nullptr, 2);
});

class ComRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the registration and the COM entry, because a reset discards both.
    standin::Reset();
    standin::RegisterComClass(kProbeClass, [](REFIID riid, void** object) {
      return ComCreate<comtest::Probe>(riid, object, nullptr, 1);
    });
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(ComRuntimeTest, CreatesRegisteredClasses) {
  const long long live = standin::LiveComObjects();
  // An unknown id and a context without an in-process server give the same code. A missing
  // interface is told apart from them, because the class was found and its object was made.
  struct Case {
    const char* name;
    CLSID clsid;
    IUnknown* outer;
    DWORD context;
    IID iid;
    HRESULT hr;
  } cases[] = {
      {"test class", kProbeClass, nullptr, CLSCTX_ALL, uuidof<IProbe>(), S_OK},
      {"stand-in class", kBuiltInClass, nullptr, CLSCTX_INPROC_SERVER, uuidof<IProbe>(), S_OK},
      {"the report's context mask", kProbeClass, nullptr, 23, IID_IDispatch, S_OK},
      {"unknown class", kUnknownClass, nullptr, CLSCTX_ALL, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {"no in-process context", kProbeClass, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, REGDB_E_CLASSNOTREG},
      {"interface it lacks", kProbeClass, nullptr, CLSCTX_ALL, IID_NULL, E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(c.clsid, c.outer, c.context, c.iid, &object), c.hr);
    EXPECT_EQ(object != nullptr, SUCCEEDED(c.hr));
    if (object) static_cast<IUnknown*>(object)->Release();
  }
  // Covers the E_NOINTERFACE row too: the object made for that call must be gone again although
  // the caller received nothing to release.
  EXPECT_EQ(standin::LiveComObjects(), live);
  // The first journal entry is the first row's call, so this also relies on the calls made in
  // SetUp leaving no entry.
  EXPECT_EQ(standin::Journal().front(), "CoCreateInstance {5B1E7A10-0C6F-4C8A-9D21-3F4A5B6C7DC1}");

  CComPtr<IProbe> probe;
  EXPECT_EQ(probe.CoCreateInstance(kBuiltInClass), S_OK);
  EXPECT_EQ(probe->Tag(), 2);
  CComPtr<IProbe> aggregated;
  EXPECT_EQ(aggregated.CoCreateInstance(kProbeClass, probe), CLASS_E_NOAGGREGATION);
}

TEST_F(ComRuntimeTest, TestClassesReplaceStandInsUntilReset) {
  // The replacement answers with the code of an unregistered class, so the result shows which
  // function was called.
  standin::RegisterComClass(kBuiltInClass, [](REFIID, void**) { return REGDB_E_CLASSNOTREG; });
  CComPtr<IProbe> probe;
  EXPECT_EQ(probe.CoCreateInstance(kBuiltInClass), REGDB_E_CLASSNOTREG);

  standin::Reset();
  // S_OK rather than S_FALSE shows that the reset dropped the entry made in SetUp. This new entry
  // is the one TearDown leaves.
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
  EXPECT_EQ(probe.CoCreateInstance(kBuiltInClass), S_OK);  // the stand-in's own again
  probe.Release();
  EXPECT_EQ(probe.CoCreateInstance(kProbeClass), REGDB_E_CLASSNOTREG);  // test class gone
}

TEST_F(ComRuntimeTest, FailsOnRequestAndOutsideCom) {
  CComPtr<IProbe> probe;
  // Makes only the next call of that name fail.
  standin::FailNext("CoCreateInstance");
  EXPECT_EQ(probe.CoCreateInstance(kProbeClass), E_OUTOFMEMORY);
  EXPECT_EQ(probe.p, nullptr);

  CoUninitialize();
  EXPECT_EQ(probe.CoCreateInstance(kProbeClass), CO_E_NOTINITIALIZED);
  // COM is still not entered here, yet the answer is E_POINTER: the null output is checked before
  // the COM state.
  EXPECT_EQ(CoCreateInstance(kProbeClass, nullptr, CLSCTX_ALL, IID_IUnknown, nullptr), E_POINTER);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // for TearDown
}

TEST_F(ComRuntimeTest, ApartmentEntriesNest) {
  // S_FALSE is a success that adds a second entry to SetUp's. The refused call with another
  // threading model adds none, so one CoUninitialize goes back to a single entry.
  EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
  CoUninitialize();
  CComPtr<IProbe> probe;
  EXPECT_EQ(probe.CoCreateInstance(kProbeClass), S_OK);  // one entry left
}

}  // namespace
