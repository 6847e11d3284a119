/*
 * Covers the registry of connectors, a shared list that `Register` appends to and `Revoke` removes
 * from. Both return whether they changed the list, so repeating a call gives false. The registry
 * does not own its connectors, and one that is destroyed while registered takes itself out.
 */
#include "platform/yk/YKxWNxKSWConnector.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"

namespace {

using Names = std::vector<std::wstring>;

class YKxConnectors : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(YKxConnectors, RegistryKeepsRegistrationOrderAndEachConnectorOnce) {
  YKxWNxKSWConnector a(L"A"), b(L"B"), c(L"C");
  EXPECT_TRUE(b.Register());
  EXPECT_TRUE(a.Register());
  // The refused second call leaves `B` in first place.
  EXPECT_FALSE(b.Register());
  EXPECT_TRUE(c.Register());
  EXPECT_EQ(standin::RegisteredConnectors(), (Names{L"B", L"A", L"C"}));

  EXPECT_TRUE(a.Revoke());
  EXPECT_FALSE(a.Revoke());
  EXPECT_EQ(standin::RegisteredConnectors(), (Names{L"B", L"C"}));
  // The old position is not kept: `A` was second and now comes last.
  EXPECT_TRUE(a.Register());  // again, at the end
  EXPECT_EQ(standin::RegisteredConnectors(), (Names{L"B", L"C", L"A"}));
  EXPECT_EQ(standin::Journal()[0], "Register YKxWNxKSWConnector(B)");
  EXPECT_TRUE(standin::JournalHas("Revoke YKxWNxKSWConnector(A)"));
}

TEST_F(YKxConnectors, DeletedRegisteredConnectorLeavesTheRegistry) {
  auto connector = std::make_unique<YKxWNxKSWConnector>(L"ZEP KSW Connector Object");
  ASSERT_TRUE(connector->Register());
  connector.reset();
  EXPECT_TRUE(standin::RegisteredConnectors().empty());
  // The destructor leaves its own journal entry, so a missing `Revoke` can be told from a proper
  // one.
  EXPECT_EQ(standin::Journal().back(),
            "Destroy registered YKxWNxKSWConnector(ZEP KSW Connector Object)");
}

TEST_F(YKxConnectors, RegisterFailsOnDemandAndBaseOperationsAreBenign) {
  YKxWNxKSWConnector connector(L"A");
  standin::FailNext("YKxWNxKSWConnector::Register");
  EXPECT_FALSE(connector.Register());
  EXPECT_TRUE(standin::RegisteredConnectors().empty());
  EXPECT_TRUE(connector.Connect());
  connector.Disconnect();
  // The failed registration and the base class's `Connect` and `Disconnect` leave no journal
  // entry.
  EXPECT_TRUE(standin::Journal().empty());
}

}  // namespace
