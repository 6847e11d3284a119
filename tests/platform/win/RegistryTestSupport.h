#pragma once
// What the registry tests share: a fresh store folder per test, typed helpers
// over the calls, and a look at the file itself, as another process would
// read it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryFormat.h"
#include "support/ScratchFolder.h"

namespace registrytest {

inline LONG SetDword(HKEY key, const wchar_t* name, DWORD value) {
  return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

inline std::optional<DWORD> Dword(HKEY key, const wchar_t* name) {
  DWORD value = 0, bytes = sizeof value, type = 0;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) != ERROR_SUCCESS ||
      type != REG_DWORD)
    return std::nullopt;
  return value;
}

// The value as this process reads it now (nullopt when the key or value is missing).
inline std::optional<DWORD> Read(const wchar_t* path, const wchar_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  auto value = Dword(key, name);
  RegCloseKey(key);
  return value;
}

inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The value as the file holds it.
inline std::optional<DWORD> InFile(const registry::KeyPath& path, const wchar_t* name) {
  auto root = registry::FromJson(FileText(standin::RegistryFile()));
  registry::Key* key = root ? registry::Find(*root, path) : nullptr;
  if (!key) return std::nullopt;
  auto it = key->values.find(registry::Folded(name));
  if (it == key->values.end() || it->second.data.size() != sizeof(DWORD)) return std::nullopt;
  DWORD value = 0;
  std::memcpy(&value, it->second.data.data(), sizeof value);
  return value;
}

class RegistryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    ASSERT_FALSE(scratch.Path().empty());
    folder = scratch.Path();
    standin::SetRegistryFolder(folder);
  }
  void TearDown() override { standin::Reset(); }

  HKEY Create(const wchar_t* path) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << "creating a key";
    return key;
  }
  HKEY Open(const wchar_t* path) {
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, 0x2001F, &key);
    return key;
  }

  ScratchFolder scratch;
  std::string folder;
};

}  // namespace registrytest
