/*
 * Checks the registry calls, and the typed reads and writes of ZOxPref_Reg on top of them, against
 * a store in a scratch folder. Handles carry the state between calls: while a key is open, changes
 * stay in memory, and closing the last one or flushing writes them. The tests therefore close
 * their keys before ReloadRegistry, which makes the next call read the file as a new process
 * would. InFile looks at the file without going through the store, and FailNext makes one coming
 * call of a given name fail.
 */
#include "platform/win/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/zox/ZOxPref_Reg.h"
#include "RegistryTestSupport.h"

namespace {

namespace fs = std::filesystem;
using registrytest::Dword;
using registrytest::InFile;
using registrytest::SetDword;

class Registry : public registrytest::RegistryFixture {
 protected:
  HKEY create(const wchar_t* path) { return Create(path); }
  HKEY open(const wchar_t* path) { return Open(path); }
};

TEST_F(Registry, TypedValuesRoundTripAndReadsOfAnotherTypeFail) {
  HKEY key = create(L"Software\\Test\\Translators");
  // The C++ type of the argument selects how the value is stored, hence LONG{-7} and LONGLONG{1}.
  // One shifted by 40 does not fit in 32 bits, so a value cut to a DWORD would show.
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
  // Compared exactly although 0.001 has no exact binary form: the stored value must give back the
  // same double, not a rounded one.
  EXPECT_EQ(tolerance, 0.001);

  // Preset so that a failed read can be told from one that stores zero or an empty text; the
  // caller's default must survive.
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
  // The handle is dead after the first close, and a second close is reported instead of being
  // ignored.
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
  // Same path in other letter case: it must find the key made above and not add a second one
  // beside it.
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
  std::set<std::string> names;  // written whole to a temporary file, then renamed: nothing else is left
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  // The lock file stays behind after the write; only the temporary file has to be gone.
  EXPECT_EQ(names, (std::set<std::string>{"registry.json", "registry.lock"}));
}

TEST_F(Registry, EachCallFailsOnDemandWithoutChangingAnything) {
  HKEY key = create(L"Software\\Test");
  ASSERT_EQ(SetDword(key, L"Value", 1), ERROR_SUCCESS);
  struct Case {
    const char* call;
    std::function<LONG()> run;
  };
  // The cases capture these by reference. After a refused call opened must still be null, and
  // after a successful one it holds a handle that the loop closes and clears for the next case.
  HKEY opened = nullptr;
  DWORD data = 0, bytes = sizeof data;
  const Case cases[] = {
      {"RegOpenKeyExW", [&] { return RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Test", 0, KEY_READ, &opened); }},
      {"RegCreateKeyExW",
       [&] { return RegCreateKeyExW(key, L"New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr); }},
      {"RegSetValueExW", [&] { return SetDword(key, L"Value", 2); }},
      {"RegQueryValueExW",
       [&] { return RegQueryValueExW(key, L"Value", nullptr, nullptr, reinterpret_cast<BYTE*>(&data), &bytes); }},
      {"RegDeleteValueW", [&] { return RegDeleteValueW(key, L"Value"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    standin::FailNext(c.call);
    EXPECT_EQ(c.run(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(opened, nullptr);
    // Dword itself calls RegQueryValueExW. In that case too the read works, because the refused
    // call has already used up the failure.
    EXPECT_EQ(Dword(key, L"Value"), 1u);
    EXPECT_EQ(c.run(), ERROR_SUCCESS) << "only the next call fails";
    if (opened) RegCloseKey(opened);
    opened = nullptr;
    // The successful second run really sets 2 or deletes the value, so the starting state is put
    // back for the next case.
    SetDword(key, L"Value", 1);
  }
  RegCloseKey(key);
}

TEST_F(Registry, NamesThatAreNotUnicodeTextAndKeysTooDeepAreRefused) {
  // 0xD800 is half of a surrogate pair and 0x110000 is one past the last code point, 0x10FFFF.
  // Neither has a UTF-8 form, so such a name could not be written to the file.
  const std::wstring surrogate(1, static_cast<wchar_t>(0xD800));
  const std::wstring beyond(1, static_cast<wchar_t>(0x110000));
  HKEY key = create(L"Software");
  // The third name has the bad character after a good one, so looking at the first character is
  // not enough.
  for (const std::wstring& name : {surrogate, beyond, L"a" + surrogate}) {
    HKEY sub = nullptr;
    EXPECT_EQ(SetDword(key, name.c_str(), 1), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyExW(key, name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(sub, nullptr);
  }
  RegCloseKey(key);

  std::wstring deepest;  // 512 keys below the root, as deep as Windows allows
  for (int level = 0; level < 512; ++level) deepest += L"K\\";
  HKEY last = create(deepest.c_str());
  ASSERT_NE(last, nullptr);
  ASSERT_EQ(SetDword(last, L"Deep", 512), ERROR_SUCCESS);
  HKEY below = nullptr;
  // Relative to a key at level 512, One would already be level 513. Depth counts from the root,
  // not from the handle passed in.
  EXPECT_EQ(RegCreateKeyExW(last, L"One\\More", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &below, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(below, nullptr);
  EXPECT_EQ(RegCloseKey(last), ERROR_SUCCESS);
  standin::ReloadRegistry();
  EXPECT_EQ(registrytest::Read(deepest.c_str(), L"Deep"), 512u);
}

// Changes reach the file when no key is left open, or when flushed; until
// then another process does not see them.
TEST_F(Registry, ChangesReachTheFileWhenTheLastKeyClosesOrOnFlush) {
  const registry::KeyPath path{L"Software", L"Test"};
  // Never used for a change; it only stays open so that closing the other key is not yet the last
  // close.
  HKEY outer = create(L"Software");
  HKEY key = create(L"Software\\Test");
  ASSERT_EQ(SetDword(key, L"A", 1), ERROR_SUCCESS);
  EXPECT_EQ(InFile(path, L"A"), std::nullopt);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(InFile(path, L"A"), std::nullopt) << "a key is still open";
  ASSERT_EQ(RegCloseKey(outer), ERROR_SUCCESS);
  EXPECT_EQ(InFile(path, L"A"), 1u);

  key = create(L"Software\\Test");
  ASSERT_EQ(SetDword(key, L"B", 2), ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteValueW(key, L"A"), ERROR_SUCCESS);
  // Writes although the key stays open, and the deletion of A goes out together with the new B.
  EXPECT_EQ(RegFlushKey(key), ERROR_SUCCESS);
  EXPECT_EQ(InFile(path, L"B"), 2u);
  EXPECT_EQ(InFile(path, L"A"), std::nullopt);
  RegCloseKey(key);

  // Through the root with no key open, each call writes by itself.
  ASSERT_EQ(SetDword(HKEY_CURRENT_USER, L"Top", 3), ERROR_SUCCESS);
  // An empty path means the root itself.
  EXPECT_EQ(InFile({}, L"Top"), 3u);
  ASSERT_EQ(RegDeleteValueW(HKEY_CURRENT_USER, L"Top"), ERROR_SUCCESS);
  EXPECT_EQ(InFile({}, L"Top"), std::nullopt);
}

TEST_F(Registry, ReadAndDeleteFailOnDemandAndLeaveTheValue) {
  HKEY key = create(L"Software");
  ASSERT_TRUE(ZOxPref_Reg::Write(key, L"X", LONG{7}));
  DWORD data = 0;
  // Sets data to 0 before each call, so the 7 expected later must come from this query and not
  // from an earlier one.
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
    // Shows two things at once: the failure applied to one call only, and the refused call left
    // the value in place.
    EXPECT_EQ(query(), ERROR_SUCCESS);
    EXPECT_EQ(data, 7u);
  }
  RegCloseKey(key);
}

}  // namespace
