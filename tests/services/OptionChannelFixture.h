#pragma once
// What the option-channel tests share: a module attached afresh with the
// registry in a scratch folder of the test's own, helpers that look at the
// registry directly, and one sample record of every value kind whose value
// differs from an empty value in its own field (text and list items hold
// quotes, backslashes, commas, "<", "&" and characters outside ASCII and the
// BMP).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/standin/WinControls.h"
#include "platform/win/Registry.h"
#include "platform/zox/ZOxUtil.h"
#include "QLxOptionsValueFields.h"
#include "services/QLxOptionsData.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"

class OptionChannelFixture : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    ASSERT_FALSE(scratch.Path().empty());
    standin::SetRegistryFolder(scratch.Path());
  }
  void TearDown() override {
    EXPECT_EQ(standin::OpenRegistryKeys(), 0) << "every key opened is closed";
    AttachedModule::TearDown();
  }

  static std::wstring TranslatorsPath() {
    return ZOxUtil::GetAppRegistryKey() + L"\\" + ZOxUtil::GetTranslatorsKeyString();
  }
  static void MakeKey(const std::wstring& path) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  static void MakeTranslatorsKey() { MakeKey(TranslatorsPath()); }
  static bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }
  // The type and bytes of a value, when there is one.
  struct StoredValue {
    DWORD type;
    std::vector<BYTE> data;
  };
  static std::optional<StoredValue> Stored(const std::wstring& keyPath, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    StoredValue value{REG_NONE, std::vector<BYTE>(4096)};
    auto size = static_cast<DWORD>(value.data.size());
    LONG rc = RegQueryValueExW(key, name, nullptr, &value.type, value.data.data(), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return std::nullopt;
    value.data.resize(size);
    return value;
  }
  static std::optional<DWORD> StoredDword(const std::wstring& keyPath, const wchar_t* name) {
    auto value = Stored(keyPath, name);
    if (!value || value->type != REG_DWORD || value->data.size() != sizeof(DWORD)) return std::nullopt;
    DWORD n = 0;
    std::copy(value->data.begin(), value->data.end(), reinterpret_cast<BYTE*>(&n));
    return n;
  }

  ScratchFolder scratch;
};

namespace optionsamples {

inline const wchar_t* const kText = L"say \"hi\", C:\\dir\\<tag> & more: \u00fc\u20ac \U0001D11E";

struct Sample {
  const char* kind;
  QLxOptionsData record;
  // An empty value with the sample's own field set.
  ValueFields expected;
};

inline std::vector<Sample> AllKinds() {
  const QLxWStringList strings{L"a,b", L"back\\slash\\", L"\"quoted\"", L"<x> & y", L"", L"\u00fc\u20ac\U0001D11E"};
  const std::vector<int> ints{0, -1, 2147483647, -2147483647 - 1};
  const std::vector<std::int64_t> int64s{0, -1, INT64_MAX, INT64_MIN};
  auto expect = [](auto set) {
    QLxOptionsValue v;
    set(v);
    return FieldsOf(v);
  };
  return {
      {"bool", QLxOptionsData(true), expect([](QLxOptionsValue& v) { v.m_bValue = true; })},
      {"long", QLxOptionsData(LONG(-123456)), expect([](QLxOptionsValue& v) { v.m_lValue = -123456; })},
      {"int64", QLxOptionsData(std::int64_t(-1099511627781)),
       expect([](QLxOptionsValue& v) { v.m_llValue = -1099511627781; })},
      {"string", QLxOptionsData(CString(kText), L"", 256, QLxSupportAll),
       expect([](QLxOptionsValue& v) { v.m_strValue = kText; })},
      {"double", QLxOptionsData(-1.2345678901234567e-3),
       expect([](QLxOptionsValue& v) { v.m_dValue = -1.2345678901234567e-3; })},
      {"string list", QLxOptionsData(strings), expect([&](QLxOptionsValue& v) { v.m_strList = strings; })},
      {"int list", QLxOptionsData(ints), expect([&](QLxOptionsValue& v) { v.m_intList = ints; })},
      {"int64 list", QLxOptionsData(int64s), expect([&](QLxOptionsValue& v) { v.m_llList = int64s; })},
  };
}

}  // namespace optionsamples
