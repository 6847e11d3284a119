#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/TalvoranControls.h"
#include "platform/talvoran/AssetLibraryManager.h"

namespace {

namespace assets = talvoran::platform::assets;

class AssetLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::AddAssetLibrary("lib", 15);
    // The name "a" is listed twice with different types, so that the iteration test can show which
    // entry counts.
    standin::AddAssetSchema("S", {{"a", 12, 0}, {"n", 6, 2}, {"a", 2, 0}});
    manager = assets::GetIAssetLibraryManager();
    // A fatal failure here stops the test body from running with a null manager.
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override { standin::Reset(); }

  assets::IAssetInstance* New(const char* tag) { return manager->NewInstance(manager->GetSchema("S"), "lib", tag); }

  assets::IAssetLibraryManager* manager = nullptr;
};

TEST_F(AssetLibraryTest, ConnectionSlotsFillInOrderAndRunOut) {
  assets::IAssetInstance* from = New("from");
  assets::IAssetInstance* x = New("x");
  assets::IAssetInstance* y = New("y");
  assets::IProperty* a = from->GetProperty("a");
  EXPECT_FALSE(a->IsConnected());
  EXPECT_FALSE(a->Connect(x));  // no slot yet
  ASSERT_TRUE(a->SetConnectionCount(2));
  // Having slots is enough to count as connected, even while none is filled; the instance count
  // tells how many are in use.
  EXPECT_TRUE(a->IsConnected());
  EXPECT_EQ(a->GetConnectedInstanceCount(), 0);
  // y goes in before x, so the slot checks below prove that slots follow the order of connecting,
  // not of creation.
  EXPECT_TRUE(a->Connect(y));
  EXPECT_TRUE(a->Connect(x));
  EXPECT_FALSE(a->Connect(x));  // both slots taken
  EXPECT_EQ(a->GetConnectedInstanceCount(), 2);
  EXPECT_EQ(a->GetConnectedInstance(0), y);
  EXPECT_EQ(a->GetConnectedInstance(1), x);
  EXPECT_EQ(a->GetConnectedInstance(2), nullptr);
  // Setting the count discards earlier connections instead of keeping those that would still fit.
  ASSERT_TRUE(a->SetConnectionCount(1));  // starts over empty
  EXPECT_EQ(a->GetConnectedInstanceCount(), 0);
  EXPECT_FALSE(a->SetConnectionCount(-1));
}

TEST_F(AssetLibraryTest, NamedCallsFailWhenAsked) {
  assets::IAssetInstance* from = New("from");
  assets::IProperty* a = from->GetProperty("a");
  struct Case {
    const char* call;
    // Returns true when the call under test worked. A lambda without captures converts to this
    // plain pointer, so what it needs comes in as arguments.
    bool (*run)(assets::IAssetLibraryManager*, assets::IAssetInstance*, assets::IProperty*);
  };
  const std::vector<Case> cases = {
      {"GetLibraryType", [](assets::IAssetLibraryManager* m, assets::IAssetInstance*, assets::IProperty*) {
         int type = 0;
         return m->GetLibraryType(0, type);
       }},
      {"NewInstance", [](assets::IAssetLibraryManager* m, assets::IAssetInstance*, assets::IProperty*) {
         return m->NewInstance(m->GetSchema("S"), "lib", "t") != nullptr;
       }},
      {"RefreshLibrary", [](assets::IAssetLibraryManager* m, assets::IAssetInstance*, assets::IProperty*) {
         return m->RefreshLibrary("lib");
       }},
      {"ResolveLibraryPath", [](assets::IAssetLibraryManager* m, assets::IAssetInstance*, assets::IProperty*) {
         assets::UTF8String full;
         return m->ResolveLibraryPath("known", full);
       }},
      {"GetAsset", [](assets::IAssetLibraryManager*, assets::IAssetInstance* i, assets::IProperty*) {
         return i->GetAsset() != nullptr;
       }},
      {"SetConnectionCount", [](assets::IAssetLibraryManager*, assets::IAssetInstance*, assets::IProperty* p) {
         return p->SetConnectionCount(1);
       }},
      {"Connect", [](assets::IAssetLibraryManager*, assets::IAssetInstance* i, assets::IProperty* p) {
         // Makes a slot first, as Connect fails without one. Setting the count also empties the
         // slot again, so the row can be run repeatedly.
         return p->SetConnectionCount(1) && p->Connect(i);
       }},
      {"SetCount", [](assets::IAssetLibraryManager*, assets::IAssetInstance* i, assets::IProperty*) {
         return i->GetProperty("n")->GetValue()->SetCount(3);
       }},
  };
  // Without this entry the path lookup would fail on its own and its second run could not succeed.
  standin::AddAssetLibraryPath("known", "/full/known");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    // Arms a single failure: the first run must fail because of it, and the identical second run
    // must work, which shows that the failure left nothing behind.
    standin::FailNext(c.call);
    EXPECT_FALSE(c.run(manager, from, a));
    EXPECT_TRUE(c.run(manager, from, a));
  }
}

TEST_F(AssetLibraryTest, ManagerAnswersFromWhatTheTestListed) {
  standin::AddAssetLibrary("std", 1);
  // The library from the fixture has index 0 and the one added here index 1, so index 2 is the
  // first out of range.
  ASSERT_EQ(manager->GetLibraryCount(), 2);
  int type = 0;
  EXPECT_TRUE(manager->GetLibraryType(1, type));
  EXPECT_EQ(type, 1);
  EXPECT_EQ(manager->GetLibraryId(1).str(), "std");
  EXPECT_FALSE(manager->GetLibraryType(2, type));
  EXPECT_EQ(manager->GetSchema("T"), nullptr);
  EXPECT_EQ(manager->NewInstance(manager->GetSchema("S"), "nowhere", "t"), nullptr);
  EXPECT_EQ(manager->NewInstance(nullptr, "lib", "t"), nullptr);
  assets::UTF8String full;
  EXPECT_FALSE(manager->ResolveLibraryPath("unknown", full));

  assets::IAssetInstance* instance = New("t");
  // The two refused NewInstance calls above must not have left an instance behind.
  ASSERT_EQ(standin::AssetInstances(), std::vector<assets::IAssetInstance*>{instance});
  // Properties in schema order, a repeated name once, with type and flags.
  std::vector<std::string> names;
  // An iterator belongs to the instance that made it and has to be given back to it; the open
  // count goes from 1 to 0.
  assets::IPropertyIterator* it = instance->NewPropertyIterator();
  EXPECT_EQ(standin::OpenPropertyIterators(), 1);
  for (it->Start(); it->IsValid(); it->Next())
    names.push_back(it->Current()->GetName().str() + ":" + std::to_string(it->Current()->GetType()) + ":" +
                    std::to_string(it->Current()->GetFlags()));
  instance->ReleasePropertyIterator(it);
  EXPECT_EQ(standin::OpenPropertyIterators(), 0);
  // The first "a" wins with type 12, and the later one with type 2 is ignored.
  EXPECT_EQ(names, (std::vector<std::string>{"a:12:0", "n:6:2"}));
  EXPECT_EQ(instance->GetAsset()->GetSchema()->GetName().str(), "S");
  // Refused calls are journalled too, with a null schema written as an empty name.
  EXPECT_EQ(standin::Journal(), (std::vector<std::string>{"NewInstance(S, nowhere, t)", "NewInstance(, lib, t)",
                                                          "ResolveLibraryPath(unknown)", "NewInstance(S, lib, t)"}));

  standin::DropAssetLibraryManager();
  // Once dropped, the manager stays unavailable until a reset brings it back.
  EXPECT_EQ(assets::GetIAssetLibraryManager(), nullptr);
  standin::Reset();
  EXPECT_NE(assets::GetIAssetLibraryManager(), nullptr);
  EXPECT_TRUE(standin::AssetInstances().empty());
}

TEST_F(AssetLibraryTest, AHandleKeepsItsInstancePastTheLibrary) {
  assets::IAssetInstance* instance = New("kept");
  // Takes a reference before the reset drops the library's own hold; the Release at the end gives
  // it back, so the instance must not be used after that.
  instance->AddRef();
  standin::Reset();
  EXPECT_EQ(instance->Tag().str(), "kept");
  EXPECT_NE(instance->GetProperty("a"), nullptr);
  instance->Release();
}

}  // namespace
