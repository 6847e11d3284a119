/*
 * Sends attach, detach and thread notifications to the module's DllMain and checks what they leave
 * behind: the resource handle, the library registered for facility 74, the registered connector
 * names and the journal of platform calls. The Module tests start with the module attached, so a
 * test that needs another start detaches first, changes the platform and attaches again. The two
 * plain tests at either end need no attach and compare error classes and extension data ids.
 */
#include "module/QLxModule.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zep/PMI3DAExtensionData.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxExtensionDataIds.h"
#include "services/QLxKSWConnector.h"
#include "services/QLxQBLConverterResult.h"
#include "services/QLxResourceMapHandle.h"
#include "services/QLxTransResult.h"
#include "support/AttachedModule.h"

namespace {

constexpr DWORD kErrorLabel = 0x604A01A2;

BOOL attach() { return DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_ATTACH, nullptr); }
BOOL detach() { return DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_DETACH, nullptr); }

std::vector<std::wstring> connectorNames() { return standin::RegisteredConnectors(); }

using Module = AttachedModule;

TEST(ModuleClasses, KernelConverterIsOneAndTranslationResultIsTwo) {
  EXPECT_EQ(QLxQBLConverterResult::m_QBLError.ErrorClass(), 1);
  EXPECT_EQ(QLxTransResult::GetErrorClass().ErrorClass(), 2);
  // A freshly made class gets only a lower bound, since its number has to lie past the two fixed
  // ones but is not itself pinned.
  EXPECT_GE(QLxErrorClass().ErrorClass(), 3);
}

TEST_F(Module, AttachLoadsResourcesFillsMapsAndRegistersFacilityAndConnector) {
  EXPECT_NE(QLxModule::GetResourceHandle(), nullptr);
  EXPECT_EQ(ZOx::GetFacilityHInst(74) != nullptr, true);
  EXPECT_FALSE(QLxResourceMapHandle::Get().IsEmpty());
  EXPECT_FALSE(ZOx::LoadZOxMessage(kErrorLabel).empty());
  EXPECT_EQ(connectorNames(), std::vector<std::wstring>{L"ZEP KSW Connector Object"});
}

TEST_F(Module, AttachWithFacilityRegisteredLeavesItAlone) {
  ASSERT_EQ(detach(), TRUE);
  HINSTANCE before = ZOx::GetFacilityHInst(74);
  ASSERT_NE(before, nullptr);  // the registration outlives the detach
  // Drops the entries of the detach, so the journal checked below holds only what the second
  // attach did.
  standin::ClearJournal();

  EXPECT_EQ(attach(), TRUE);
  EXPECT_FALSE(standin::JournalHas("RegisterLibrary"));
  EXPECT_EQ(ZOx::GetFacilityHInst(74), before);
  EXPECT_EQ(connectorNames().size(), 1u);
}

TEST_F(Module, AttachFailsWithoutResourceLibraryAndRegistersNoConnector) {
  ASSERT_EQ(detach(), TRUE);
  // The facility registration outlives a detach, so detaching is not enough here: without the
  // reset, facility 74 would still have a library and the last check could not hold.
  standin::Reset();
  standin::SetResourceFolder(testing::TempDir() + "no-resources-here");

  EXPECT_EQ(attach(), FALSE);
  EXPECT_TRUE(connectorNames().empty());
  EXPECT_EQ(ZOx::GetFacilityHInst(74), nullptr);
}

TEST_F(Module, AttachFailsWhenExtensionModuleDoesNotInitialise) {
  ASSERT_EQ(detach(), TRUE);
  standin::Reset();
  standin::FailNext("AfxInitExtensionModule");

  EXPECT_EQ(attach(), FALSE);
  // Attach stops at the failed initialisation: the resource library is not even tried, so nothing
  // is left loaded.
  EXPECT_FALSE(standin::JournalHas("AfxLoadLibrary"));
  EXPECT_TRUE(connectorNames().empty());
}

TEST_F(Module, ThreadAttachAndDetachDoNothing) {
  for (DWORD reason : {DLL_THREAD_ATTACH, DLL_THREAD_DETACH}) {
    EXPECT_EQ(DllMain(QLxModule::GetModuleHandle(), reason, nullptr), TRUE);
  }
  // The fixture hands over an empty journal, so an entry here could only come from the two thread
  // notifications.
  EXPECT_TRUE(standin::Journal().empty());
  EXPECT_EQ(connectorNames().size(), 1u);
  EXPECT_NE(QLxModule::GetResourceHandle(), nullptr);
}

TEST_F(Module, DetachRevokesConnectorThenFreesResourcesThenEndsModule) {
  EXPECT_EQ(detach(), TRUE);
  EXPECT_TRUE(connectorNames().empty());
  EXPECT_EQ(QLxModule::GetResourceHandle(), nullptr);
  std::vector<std::string> expected = {"Revoke YKxWNxKSWConnector(ZEP KSW Connector Object)",
                                       "AfxFreeLibrary", "AfxTermExtensionModule(FALSE)"};
  // The whole journal is compared, so a changed order fails and so does an extra or missing call.
  // The connector goes first, while the resources are still loaded.
  EXPECT_EQ(standin::Journal(), expected);
}

TEST_F(Module, TextsStillShowAfterUnloadAndSecondLoad) {
  std::wstring text = ZOx::LoadZOxMessage(kErrorLabel);
  ASSERT_FALSE(text.empty());

  ASSERT_EQ(detach(), TRUE);
  EXPECT_EQ(ZOx::LoadZOxMessage(kErrorLabel), text);  // the registration keeps the library
  ASSERT_EQ(attach(), TRUE);
  EXPECT_EQ(ZOx::LoadZOxMessage(kErrorLabel), text);
  ASSERT_EQ(detach(), TRUE);
  EXPECT_EQ(ZOx::LoadZOxMessage(kErrorLabel), text);
}

TEST(ModuleExtensionData, SixFrameworkKindsThenTheAnnotationLabel) {
  const std::vector<ZEP::UTF8String> six = {
      ZEP::UTF8String("98B52997-77F5-498D-8AFF-ED3B074F1BCC"),
      ZEP::UTF8String("1B694403-EF27-4E28-8499-BA730DC04434"),
      ZEP::UTF8String("D98D7568-BECE-4FA7-8436-753192DD086B"),
      ZEP::UTF8String("26C45EC8-C6DA-4836-90A9-C50421B25686"),
      ZEP::UTF8String("66A95D96-E267-4B3C-940D-EFC0B536759F"),
      ZEP::UTF8String("ACBF986D-1ADE-488A-8E8F-B0786EA13099"),
  };
  EXPECT_EQ(QLxExtensionDataIds::FrameworkKinds(), six);
  std::vector<ZEP::UTF8String> xml = six;
  // The XML list keeps the six in their order and puts the annotation label last; both comparisons
  // are sensitive to order.
  xml.push_back(ZEP::PMI3DAExtensionData::AnnotationLabelExtensionData::kExtensionDataTypeId);
  EXPECT_EQ(QLxExtensionDataIds::XmlConsumerKinds(), xml);
}

}  // namespace
