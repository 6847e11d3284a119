#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/zox/ZOxPref_Reg.h"

namespace {

namespace fs = std::filesystem;

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    folder = fs::path(testing::TempDir()) / ("qlx-registry-" + std::to_string(getpid()));
    fs::remove_all(folder);
    standin::SetRegistryFolder(folder.string());
  }
  void TearDown() override {
    standin::Reset();
    fs::remove_all(folder);
  }
  HKEY create(const wchar_t* path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    return key;
  }
  HKEY open(const wchar_t* path) {
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, 0x2001F, &key);
    return key;
  }
  fs::path folder;
};

TEST_F(Registry, TypedValuesRoundTripAndReadsOfAnotherTypeFail) {
  HKEY key = create(L"Software\\Test\\Translators");
  ASSERT_TRUE(ZOxPref_Reg::Write(key, L"Flag", true));
  ASSERT_TRUE(ZOxPref_Reg::Write(key, L"Count", LONG{-7}));
  ASSERT_TRUE(ZOxPref_Reg::Write(key, L"Big", LONGLONG{1} << 40));
  ASSERT_TRUE(ZOxPref_Reg::Write(key, L"Name", CString(L"caf\u00E9 \"q\" \\ ,")));
  ASSERT_TRUE(ZOxPref_Reg::Write(key, L"Link Visibility", 0.001));

  bool flag = false;
  LONG count = 0;
  LONGLONG big = 0;
  CString name;
  double tolerance = 0;
  EXPECT_TRUE(ZOxPref_Reg::Read(key, L"FLAG", flag));  // names ignore case
  EXPECT_TRUE(ZOxPref_Reg::Read(key, L"count", count));
  EXPECT_TRUE(ZOxPref_Reg::Read(key, L"Big", big));
  EXPECT_TRUE(ZOxPref_Reg::Read(key, L"Name", name));
  EXPECT_TRUE(ZOxPref_Reg::Read(key, L"link visibility", tolerance));
  EXPECT_TRUE(flag);
  EXPECT_EQ(count, -7);
  EXPECT_EQ(big, LONGLONG{1} << 40);
  EXPECT_EQ(name, L"caf\u00E9 \"q\" \\ ,");
  EXPECT_EQ(tolerance, 0.001);

  LONG wrongLong = 5;
  double wrongDouble = 5;
  CString wrongText = L"kept";
  EXPECT_FALSE(ZOxPref_Reg::Read(key, L"Name", wrongLong));
  EXPECT_FALSE(ZOxPref_Reg::Read(key, L"Count", wrongDouble));
  EXPECT_FALSE(ZOxPref_Reg::Read(key, L"Big", wrongText));
  EXPECT_FALSE(ZOxPref_Reg::Read(key, L"Missing", wrongLong));
  EXPECT_EQ(wrongLong, 5);
  EXPECT_EQ(wrongText, L"kept");
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, OpenFindsOnlyWhatExistsAndCreateReportsWhatItDid) {
  EXPECT_EQ(open(L"Software\\Test"), nullptr);
  DWORD disposition = 0;
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Test", 0, nullptr, 0, 0, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  RegCloseKey(key);
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\test", 0, nullptr, 0, 0, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(key);
  HKEY found = open(L"software\\TEST");
  EXPECT_NE(found, nullptr);
  RegCloseKey(found);
}

TEST_F(Registry, ValuesSurviveIntoTheNextProcess) {
  HKEY key = create(L"Software\\Test\\Translators\\StepTranslator");
  ZOxPref_Reg::Write(key, L"ImportUnit", LONG{3});
  RegCloseKey(key);

  standin::ReloadRegistry();
  key = open(L"Software\\Test\\Translators\\StepTranslator");
  ASSERT_NE(key, nullptr);
  LONG unit = 0;
  EXPECT_TRUE(ZOxPref_Reg::Read(key, L"ImportUnit", unit));
  EXPECT_EQ(unit, 3);
  RegCloseKey(key);
  EXPECT_FALSE(fs::exists(standin::RegistryFile() + ".new"));  // written whole, then renamed
}

TEST_F(Registry, ADamagedFileReadsAsEmptyAndIsKeptAside) {
  fs::create_directories(folder);
  { std::ofstream(standin::RegistryFile()) << "qlx-registry 1\nvalue %ZZ 4 00\n"; }
  EXPECT_EQ(open(L"Software"), nullptr);
  HKEY key = create(L"Software");
  ZOxPref_Reg::Write(key, L"New", true);
  RegCloseKey(key);
  std::ifstream kept(standin::RegistryFile() + ".damaged");
  std::string first;
  std::getline(kept, first);
  EXPECT_EQ(first, "qlx-registry 1");
  standin::ReloadRegistry();
  key = open(L"Software");
  bool value = false;
  EXPECT_TRUE(ZOxPref_Reg::Read(key, L"New", value));
  RegCloseKey(key);
}

TEST_F(Registry, FailuresOnDemand) {
  standin::FailNext("RegOpenKeyExW");
  HKEY key = create(L"Software");
  RegCloseKey(key);
  EXPECT_EQ(open(L"Software"), nullptr);
  key = create(L"Software");
  standin::FailNext("RegSetValueExW");
  EXPECT_FALSE(ZOxPref_Reg::Write(key, L"X", LONG{1}));
  RegCloseKey(key);
}

TEST_F(Registry, ReadAndDeleteFailOnDemandAndLeaveTheValue) {
  HKEY key = create(L"Software");
  ASSERT_TRUE(ZOxPref_Reg::Write(key, L"X", LONG{7}));
  DWORD data = 0;
  auto query = [key, &data] {
    DWORD type = 0, bytes = sizeof data;
    data = 0;
    return RegQueryValueExW(key, L"X", nullptr, &type, reinterpret_cast<BYTE*>(&data), &bytes);
  };
  const struct Case {
    const char* call;
    std::function<LONG()> run;
  } cases[] = {
      {"RegQueryValueExW", query},
      {"RegDeleteValueW", [key] { return RegDeleteValueW(key, L"X"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    standin::FailNext(c.call);
    EXPECT_EQ(c.run(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(query(), ERROR_SUCCESS);
    EXPECT_EQ(data, 7u);
  }
  RegCloseKey(key);
}

}  // namespace
