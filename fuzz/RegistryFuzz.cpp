// The registry stand-in's file reader on any file. The store either takes the
// file, leaving it where it was, or moves it aside whole and starts empty; a
// file it took comes back from the next write in a form that it takes again
// and writes again byte for byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "FuzzInput.h"
#include "platform/standin/WinControls.h"
#include "platform/win/Registry.h"

namespace {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Makes the store read its file: the first access to a key loads it.
void Load() {
  DWORD type = 0, bytes = 0;
  RegQueryValueExW(HKEY_CURRENT_USER, L"qlx fuzz", nullptr, &type, nullptr, &bytes);
}

// Writes a value, so the store rewrites its file whole.
void Touch() {
  const DWORD one = 1;
  FUZZ_CHECK(RegSetValueExW(HKEY_CURRENT_USER, L"qlx fuzz", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one),
                            sizeof one) == ERROR_SUCCESS);
}

const std::string& Folder() {
  static const std::string folder = [] {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string templ = std::string(base) + "/qlx-fuzz-registry-XXXXXX";
    FUZZ_CHECK(mkdtemp(templ.data()) != nullptr);
    return templ;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string data(reinterpret_cast<const char*>(bytes), size);
  standin::SetRegistryFolder(Folder());
  const std::string file = standin::RegistryFile();
  const std::string damaged = file + ".damaged";
  std::remove(damaged.c_str());
  WriteFile(file, data);

  standin::ReloadRegistry();
  Load();
  const auto kept = ReadFile(file);
  const auto aside = ReadFile(damaged);
  if (aside) {
    // Refused: moved aside whole, and the store starts from nothing.
    FUZZ_CHECK(!kept && *aside == data);
    DWORD type = 0, length = 0;
    FUZZ_CHECK(RegQueryValueExW(HKEY_CURRENT_USER, L"", nullptr, &type, nullptr, &length) == ERROR_FILE_NOT_FOUND);
    return 0;
  }
  FUZZ_CHECK(kept && *kept == data);

  Touch();
  const auto first = ReadFile(file);
  FUZZ_CHECK(first.has_value());
  standin::ReloadRegistry();
  Touch();
  FUZZ_CHECK(!ReadFile(damaged));
  const auto second = ReadFile(file);
  FUZZ_CHECK(second && *second == *first);
  return 0;
}
