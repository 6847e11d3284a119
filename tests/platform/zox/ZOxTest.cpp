/*
 * Follows a message id from its facility number to the library registered for it and on to the
 * text. A library is located by path, loaded, and registered for facility 74 before its texts can
 * be found. Registrations and the resource folder are shared state, so the fixture resets them
 * around each test.
 */
#include "platform/zox/ZOx.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/mfc/AfxExtensionModule.h"
#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/zox/ZOxUtil.h"

namespace {

// The project's own resource library stands beside the platform library.
constexpr const wchar_t* kLibrary = L"HolmgateRes.dll";
// The high half, 0x604A, masked with 0x7FF gives 0x4A, which is facility 74, the number the tests
// register the library under.
constexpr DWORD kErrorLabel = 0x604A01A2;

class MessageLoader : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }
};

// The five bits above the facility must be dropped: 0x604A and 0xE04A differ there, yet both give
// 74.
TEST_F(MessageLoader, FacilityIsBits16To26) {
  EXPECT_EQ(ZOx::FacilityOf(0x604A0198), 74u);
  EXPECT_EQ(ZOx::FacilityOf(0xE04A00CA), 74u);
  EXPECT_EQ(ZOx::FacilityOf(0x604B2E04), 75u);
  EXPECT_EQ(ZOx::FacilityOf(0xFFFFFFFF), 0x7FFu);
}

TEST_F(MessageLoader, TextsComeFromTheLibraryRegisteredForTheFacility) {
  EXPECT_EQ(ZOx::LoadZOxMessage(kErrorLabel), L"");  // nothing registered yet
  HINSTANCE library = AfxLoadLibrary(ZOxUtil::GetLPResourceDLLPath(kLibrary).c_str());
  ASSERT_NE(library, nullptr);
  EXPECT_FALSE(ZOx::RegisterLibrary(nullptr, 74));
  ASSERT_TRUE(ZOx::RegisterLibrary(library, 74));
  EXPECT_NE(ZOx::GetFacilityHInst(74), nullptr);
  EXPECT_EQ(ZOx::GetFacilityHInst(75), nullptr);
  EXPECT_FALSE(ZOx::LoadZOxMessage(kErrorLabel).empty());
  EXPECT_EQ(ZOx::LoadZOxMessage(0x604A0000), L"");  // no such text
  // The low half is that of the error label, but the facility is 75, so the library registered for
  // 74 must not be asked.
  EXPECT_EQ(ZOx::LoadZOxMessage(0x604B01A2), L"");  // another facility
  AfxFreeLibrary(library);
}

TEST_F(MessageLoader, RegistrationKeepsTheLibraryLoadedAfterItsOwnerFreesIt) {
  std::wstring path = ZOxUtil::GetLPResourceDLLPath(kLibrary);
  HINSTANCE library = AfxLoadLibrary(path.c_str());
  ASSERT_NE(library, nullptr);
  ASSERT_TRUE(ZOx::RegisterLibrary(library, 74));
  std::wstring text = ZOx::LoadZOxMessage(kErrorLabel);
  ASSERT_TRUE(AfxFreeLibrary(library));

  // The Windows path ends in ".dll" while the file loaded from disk ends in ".so", so the last
  // four characters are exchanged before asking the loader about it.
  std::string file = winpath::ToLinux(path).value();
  file.replace(file.size() - 4, 4, ".so");
  // RTLD_NOLOAD yields a handle only if the library is already in memory, so the check cannot load
  // it itself. A handle obtained this way adds a reference, which dlclose gives back.
  void* stillLoaded = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(stillLoaded, nullptr);
  if (stillLoaded) dlclose(stillLoaded);
  EXPECT_EQ(ZOx::LoadZOxMessage(kErrorLabel), text);
}

TEST_F(MessageLoader, ResourcePathNamesTheLibraryBesideThePlatformLibrary) {
  std::wstring path = ZOxUtil::GetLPResourceDLLPath(kLibrary);
  EXPECT_EQ(path.substr(0, 3), L"Z:\\");
  // Sixteen characters are the backslash and the fifteen of the file name.
  EXPECT_EQ(path.substr(path.size() - 16), L"\\HolmgateRes.dll");
  standin::SetResourceFolder("/nowhere");
  EXPECT_EQ(ZOxUtil::GetLPResourceDLLPath(kLibrary), L"Z:\\nowhere\\HolmgateRes.dll");
  EXPECT_EQ(AfxLoadLibrary(ZOxUtil::GetLPResourceDLLPath(kLibrary).c_str()), nullptr);
}

}  // namespace
