// The registry stand-in's file readers on any file. A text that opens with
// "qlx-registry" (the line-based form's header, which no JSON text starts
// with) is put where the line-based file lies, any other where the JSON file
// lies, the other file absent.
// The store either takes the file or moves it aside byte for byte (and starts
// empty). A JSON file it took stays as it was; a line-based file it took is
// gone once read, written again as JSON. Either way the JSON file comes back
// from the next write in a form that the store takes again and writes again
// byte for byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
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

bool StoreIsEmpty() {
  DWORD type = 0, length = 0;
  return RegQueryValueExW(HKEY_CURRENT_USER, L"", nullptr, &type, nullptr, &length) == ERROR_FILE_NOT_FOUND;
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
  const std::string json = standin::RegistryFile();
  const std::string lines = Folder() + "/registry.txt";
  for (const std::string& path : {json, lines, json + ".damaged", lines + ".damaged"}) std::remove(path.c_str());
  const bool lineForm = data.rfind("qlx-registry", 0) == 0;
  const std::string& file = lineForm ? lines : json;
  WriteFile(file, data);

  standin::ReloadRegistry();
  Load();
  const auto aside = ReadFile(file + ".damaged");
  if (aside) {
    // Refused: moved aside whole, and the store starts from nothing.
    FUZZ_CHECK(*aside == data && !ReadFile(json) && !ReadFile(lines));
    FUZZ_CHECK(StoreIsEmpty());
    return 0;
  }
  if (lineForm) {
    // Read once: the JSON file takes its place.
    FUZZ_CHECK(!ReadFile(lines));
    const auto moved = ReadFile(json);
    FUZZ_CHECK(moved.has_value());
    standin::ReloadRegistry();
    Load();
    FUZZ_CHECK(!ReadFile(json + ".damaged") && ReadFile(json) == moved);
  } else {
    FUZZ_CHECK(ReadFile(json) == data);
  }

  Touch();
  const auto first = ReadFile(json);
  FUZZ_CHECK(first.has_value());
  standin::ReloadRegistry();
  Touch();
  FUZZ_CHECK(!ReadFile(json + ".damaged"));
  FUZZ_CHECK(ReadFile(json) == first);
  return 0;
}
